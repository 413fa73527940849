#include "EveryScreen.h"

#include <QApplication>
#include <QTimer>

#include "core/records/Words.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/editor/frmRecordManipulate.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/game/shadow/frmSavedFileLoc.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/help/frmAbout.h"
#include "gui/help/frmCommonText.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"
#include "gui/stats/frmGameStats.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/stats/frmSkill.h"
#include "reference/GameStatsTables.h"

namespace mk::test {
namespace {

const char* const Players[] = {"Ann", "Bob", "Cid", "Dee"};

template <class F> ScreenCase Opened(const char* screen, const std::string& key = ScreenKey::Main) {
    return {screen, [key](World& world, Screens& screens, const std::function<void(Form&)>& steps) {
                world.CurrentForm = key;
                steps(screens.show<F>());
            }};
}

// A competition of the four, as the game setup starts it.
void ShowBoard(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    world.GameType = GameKind::Competition;
    world.NumberOfPlayers = "4";
    for (std::size_t seat = 0; seat < std::size(Players); ++seat)
        world.GamePlayers[seat] = {Players[seat], world.store.Vitals[VitalsField::HostNumber]};
    world.CurrentForm = ScreenKey::Gameboard;
    steps(screens.show<frmGameboard>());
}

// The saved location of one kind of file, asked for as the shadow screens ask for it.
ScreenCase SavedFileLocation(const char* screen, ShadowFileKind kind) {
    return {screen, [kind](World&, Screens& screens, const std::function<void(Form&)>& steps) {
                QTimer::singleShot(0, [&] {
                    auto* asked = qobject_cast<Form*>(QApplication::activeModalWidget());
                    if (!asked) {
                        ADD_FAILURE() << "not shown";
                        return;
                    }
                    steps(*asked);
                    if (!asked->IsUnloaded())
                        asked->close();
                });
                frmSavedFileLoc::Ask(screens, kind);
            }};
}

} // namespace

void EveryScreenTest::SetUp() {
    WorldTest::SetUp();
    initEveryRecord();
    RecordStore& store = world->store;
    store.Vitals[VitalsField::HostNumber] = "4242";
    store.Vitals[VitalsField::HostName] = "Den";
    store.Vitals[VitalsField::AdminName] = Players[0];
    store.Vitals[VitalsField::LastStatsPlayer] = Players[0];
    for (const char* name : Players) {
        reference::AddRosterEntry(store, name, PlayerStatus::Active);
        reference::AddStatsRecord(store, name, "12");
        for (int game = 0; game < 12; ++game)
            reference::AddGameRecord(store, name);
    }
}

void EveryScreenTest::renewScreens() {
    screens = std::make_unique<Screens>(*world);
    RegisterAppScreens(*screens);
}

const std::vector<ScreenCase> EveryScreen = {
    Opened<frmSplash>("frmSplash"),
    Opened<frmMain>("frmMain"),
    Opened<frmShutdown>("frmShutdown", ScreenKey::ShutdownError),
    Opened<frmAdd>("frmAdd"),
    Opened<frmRemove>("frmRemove"),
    Opened<frmPassword>("frmPassword"),
    Opened<frmGameType>("frmGameType", ScreenKey::GameType),
    {"frmGameboard", ShowBoard},
    Opened<frmGameboardChoice>("frmGameboardChoice"),
    Opened<frmGameSettings>("frmGameSettings"),
    Opened<frmGameComplete>("frmGameComplete"),
    Opened<frmShadowCreate>("frmShadowCreate", ScreenKey::ShadowCreate),
    Opened<frmShadowPlay>("frmShadowPlay", ScreenKey::ShadowPlay),
    Opened<frmShadowComplete>("frmShadowComplete", ScreenKey::ShadowComplete),
    SavedFileLocation("frmSavedFileLoc (play files)", ShadowFileKind::Opponent),
    SavedFileLocation("frmSavedFileLoc (result files)", ShadowFileKind::Results),
    Opened<frmPlayerStats>("frmPlayerStats"),
    Opened<frmGameStats>("frmGameStats"),
    Opened<frmSkill>("frmSkill"),
    Opened<frmUpDownOthers>("frmUpDownOthers"),
    Opened<frmAbout>("frmAbout"),
    Opened<frmCommonText>("frmCommonText"),
    Opened<frmRecordManipulate>("frmRecordManipulate"),
};

} // namespace mk::test
