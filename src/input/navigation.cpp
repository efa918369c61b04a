/*
 * Turns steps, finger touches and long presses into the pointer moves and clicks a mouse would
 * make, handed back as MadeEvents for the caller to pass on. The plan in force, the focus, the
 * pointer position and the finger gesture are shared through Nav. A step is tried against the
 * plan's step clicks first, then its grid, then its zones. Making a move does not change the
 * pointer position kept here: followPointer has to report it before the next step can count from
 * there.
 */
#include "input/navigation.h"

#include <bit>
#include <cstdlib>
#include <iterator>

#include "platform/key_codes.h"

namespace {

constexpr int16_t LeftClick = 1;
constexpr int16_t RightClick = 2;

// One touch, from the first finger down until the last one is gone. It starts afresh when a finger
// comes down while none is touching, so flags set during a touch hold until then.
struct Gesture {
    uint32_t touching = 0;  // a bit for each finger on the screen now
    // The finger that moves the pointer; the others only turn the tap into a right click.
    int16_t first = 0;
    uint64_t downMs = 0;
    int16_t downX = 0;
    int16_t downY = 0;
    bool still = true;        // the first finger stayed within TouchSlop
    bool twoFingers = false;  // a second finger touched meanwhile
    bool clicked = false;     // the long press made its click already
};

struct Navigation {
    const FocusPlan* plan = nullptr;
    int focus = -1;      // the framed zone of the plan, -1 on a plan without zones
    bool shown = false;  // a step came since the mouse last moved
    // The last position the mouse reported; -1 lets a first report at (0, 0) count as a move.
    int16_t mouseX = -1;
    int16_t mouseY = -1;
    int16_t pointerX = 0;  // where the pointer is
    int16_t pointerY = 0;
    Gesture gesture;
    bool optionsAsked = false;
    PlayAid aid = PlayAid::Nothing;  // asked on the board, not yet taken
};

Navigation Nav;

void add(MadeEvents& made, const InputEvent& event) {
    // A click fills all three places with move, press and release; an event beyond them is
    // dropped.
    if (made.count < static_cast<int>(std::size(made.events))) made.events[made.count++] = event;
}

void makeMove(MadeEvents& made, int16_t x, int16_t y, uint64_t timeMs) {
    InputEvent move;
    move.kind = InputKind::PointerMoved;
    move.timeMs = timeMs;
    move.x = x;
    move.y = y;
    add(made, move);
}

// A press and its release at one moment: a click between two readings,
// which the button queue still reports to the game.
void makeClick(MadeEvents& made, int16_t button, int16_t x, int16_t y, uint64_t timeMs) {
    // Not even the move is made, so cancelling on a plan that leaves its cancel click at the
    // default does nothing.
    if (button == 0) return;
    makeMove(made, x, y, timeMs);
    InputEvent press;
    press.kind = InputKind::ButtonDown;
    press.timeMs = timeMs;
    press.x = x;
    press.y = y;
    press.button = button;
    add(made, press);
    // The same event serves again, so the release carries the press's position, time and button.
    press.kind = InputKind::ButtonUp;
    add(made, press);
}

void makePlannedClick(MadeEvents& made, const PlannedClick& click, uint64_t timeMs) {
    // The sign of x alone decides; y is not looked at.
    if (click.x < 0) {
        makeClick(made, click.button, Nav.pointerX, Nav.pointerY, timeMs);
    } else {
        makeClick(made, click.button, click.x, click.y, timeMs);
    }
}

int16_t middleX(const Zone& zone) {
    return static_cast<int16_t>((zone.left + zone.right) / 2);
}
int16_t middleY(const Zone& zone) {
    return static_cast<int16_t>((zone.top + zone.bottom) / 2);
}

int zoneUnderPointer(const FocusPlan& plan) {
    // Where zones overlap, the one earlier in the plan wins.
    for (int k = 0; k < plan.zoneCount; ++k) {
        if (plan.zones[k].contains(Nav.pointerX, Nav.pointerY)) return k;
    }
    return -1;
}

// The nearest zone whose middle lies in the step's direction from the
// framed one: distance along the direction counts once, across it twice.
int zoneTowards(const FocusPlan& plan, int from, Step step) {
    const int fromX = middleX(plan.zones[from]);
    const int fromY = middleY(plan.zones[from]);
    int best = -1;
    long bestCost = 0;
    for (int k = 0; k < plan.zoneCount; ++k) {
        if (k == from) continue;
        const int dx = middleX(plan.zones[k]) - fromX;
        const int dy = middleY(plan.zones[k]) - fromY;
        int along = 0;
        int across = 0;
        switch (step) {
            case Step::Up:
                along = -dy, across = dx;
                break;
            case Step::Down:
                along = dy, across = dx;
                break;
            case Step::Left:
                along = -dx, across = dy;
                break;
            default:
                along = dx, across = dy;
                break;
        }
        // Zones level with the framed one or behind it are no candidates, however near they are.
        if (along <= 0) continue;
        // For a step right, a middle 40 along and 10 across costs 40 + 2 * 10 = 60, so one 50
        // along and straight ahead is chosen before it. On equal costs the earlier zone stays.
        const long cost = along + 2L * std::abs(across);
        if (best < 0 || cost < bestCost) {
            best = k;
            bestCost = cost;
        }
    }
    // With nothing in that direction the focus stays, and the caller still moves the pointer to
    // that zone's middle.
    return best < 0 ? from : best;
}

void focusOn(MadeEvents& made, int zone, uint64_t timeMs) {
    Nav.focus = zone;
    const Zone& z = Nav.plan->zones[zone];
    makeMove(made, middleX(z), middleY(z), timeMs);
}

void stepOverZones(MadeEvents& made, Step step, uint64_t timeMs) {
    const FocusPlan& plan = *Nav.plan;
    const int count = plan.zoneCount;
    // A reset can leave the focus at -1 while a plan is open. Counting then starts from zone 0,
    // which also keeps the index valid for the lookups below.
    if (Nav.focus < 0 || Nav.focus >= count) Nav.focus = 0;
    switch (step) {
        case Step::Next:
            focusOn(made, (Nav.focus + 1) % count, timeMs);
            break;
        case Step::Previous:
            // Adding count keeps the left side from going negative: from zone 0 of 5, (0 + 5 - 1)
            // % 5 gives 4, the last.
            focusOn(made, (Nav.focus + count - 1) % count, timeMs);
            break;
        case Step::Up:
        case Step::Down:
        case Step::Left:
        case Step::Right:
            focusOn(made, zoneTowards(plan, Nav.focus, step), timeMs);
            break;
        case Step::First:
            focusOn(made, 0, timeMs);
            break;
        case Step::Last:
            focusOn(made, count - 1, timeMs);
            break;
        case Step::Choose: {
            const Zone& z = plan.zones[Nav.focus];
            makeClick(made, LeftClick, middleX(z), middleY(z), timeMs);
            break;
        }
        // The page steps and the aids mean nothing on a screen of zones.
        default:
            break;
    }
}

// Limits an index to 0..count - 1; count must be at least 1.
int clampTo(int value, int count) {
    return value < 0 ? 0 : (value >= count ? count - 1 : value);
}

void stepOverGrid(MadeEvents& made, Step step, uint64_t timeMs) {
    const FocusGrid& grid = Nav.plan->grid;
    // With x 10, step 20 and hotX 5, a pointer at 48 gives (48 + 5 - 10) / 20 = 2, the column
    // drawn from 50. A pointer off the grid counts as in the nearest edge cell. A plan with
    // columns needs a step other than 0.
    int column = clampTo((Nav.pointerX + grid.hotX - grid.x) / grid.step, grid.columns);
    int row = clampTo((Nav.pointerY + grid.hotY - grid.y) / grid.step, grid.rows);
    switch (step) {
        case Step::Up:
            row = clampTo(row - 1, grid.rows);
            break;
        case Step::Down:
            row = clampTo(row + 1, grid.rows);
            break;
        case Step::Left:
            column = clampTo(column - 1, grid.columns);
            break;
        case Step::Right:
            column = clampTo(column + 1, grid.columns);
            break;
        case Step::First:
            column = 0;
            break;
        case Step::Last:
            column = grid.columns - 1;
            break;
        case Step::PageUp:
            row = 0;
            break;
        case Step::PageDown:
            row = grid.rows - 1;
            break;
        // The click falls where the pointer is, which may be anywhere in the cell, and returning
        // here skips the move to the cell's own position.
        case Step::Choose:
            makePlannedClick(made, PlannedClick{LeftClick}, timeMs);
            return;
        default:
            return;
    }
    // Made at the grid's edge too: a step that cannot go further still brings the pointer to its
    // cell's exact position.
    makeMove(made, static_cast<int16_t>(grid.x + grid.step * column),
             static_cast<int16_t>(grid.y + grid.step * row), timeMs);
}

// Tries the plan's step clicks; true means the step is used up and must not move anything as well.
// The first entry for a step wins, and its zone must be a valid index, as it is not checked.
bool stepClicked(MadeEvents& made, Step step, uint64_t timeMs) {
    const FocusPlan& plan = *Nav.plan;
    for (int k = 0; k < plan.stepClickCount; ++k) {
        const StepClick& click = plan.stepClicks[k];
        if (click.step != step) continue;
        // The focus goes along, so the frame and the next step start from the clicked zone.
        Nav.focus = click.zone;
        const Zone& z = plan.zones[click.zone];
        makeClick(made, click.button, middleX(z), middleY(z), timeMs);
        return true;
    }
    return false;
}

}  // namespace

// The old plan and focus are saved before the body replaces them. Only a pointer to the plan is
// kept, so the plan must outlive the scope, and nested scopes must end in the reverse order of
// their opening. An aid asked for under the old plan is dropped here.
FocusScope::FocusScope(const FocusPlan& plan) : replaced_(Nav.plan), replacedFocus_(Nav.focus) {
    Nav.plan = &plan;
    Nav.aid = PlayAid::Nothing;
    Nav.focus = zoneUnderPointer(plan);
    if (Nav.focus < 0 && plan.zoneCount > 0) Nav.focus = plan.firstFocus;
}

FocusScope::~FocusScope() {
    Nav.plan = replaced_;
    Nav.aid = PlayAid::Nothing;
    Nav.focus = replacedFocus_;
}

bool takeOptionsRequest() {
    const bool asked = Nav.optionsAsked;
    Nav.optionsAsked = false;
    return asked;
}

// The focus is checked against the plan's zones, so a result other than -1 can be used as an index
// into them.
int framedZone() {
    if (!Nav.shown || Nav.plan == nullptr || Nav.plan->zoneCount == 0) return -1;
    return Nav.focus < 0 || Nav.focus >= Nav.plan->zoneCount ? -1 : Nav.focus;
}

PlayAid takePlayAid() {
    const PlayAid aid = Nav.aid;
    Nav.aid = PlayAid::Nothing;
    return aid;
}

const Zone* focusFrameZone() {
    const int zone = framedZone();
    if (zone < 0) return nullptr;
    // Frames share the zones' numbering, so one index serves both.
    return Nav.plan->frames != nullptr ? &Nav.plan->frames[zone] : &Nav.plan->zones[zone];
}

int focusFrameWidth() {
    return Nav.plan != nullptr ? Nav.plan->frameWidth : FocusFrameWidth;
}

// A character other than 0 is decided by the first switch alone. When the answer is false, the
// step passed in is left unwritten.
bool stepOfKey(int character, int scanCode, Step* step) {
    switch (character) {
        case BackspaceCode:
        case ControlZCode:
            *step = Step::TakeBack;
            return true;
        case 'h':
        case 'H':
            *step = Step::Hint;
            return true;
        case ReturnCode:
        case ' ':
            *step = Step::Choose;
            return true;
        case EscapeCode:
            *step = Step::Cancel;
            return true;
        case TabCode:
            *step = Step::Next;
            return true;
        case 'o':
        case 'O':
            *step = Step::Options;
            return true;
        // An extended key: the scan code below tells which.
        case 0:
            break;
        default:
            return false;
    }
    switch (scanCode) {
        case UpScan:
            *step = Step::Up;
            return true;
        case DownScan:
            *step = Step::Down;
            return true;
        case LeftScan:
            *step = Step::Left;
            return true;
        case RightScan:
            *step = Step::Right;
            return true;
        case HomeScan:
            *step = Step::First;
            return true;
        case EndScan:
            *step = Step::Last;
            return true;
        case PageUpScan:
            *step = Step::PageUp;
            return true;
        case PageDownScan:
            *step = Step::PageDown;
            return true;
        case ShiftTabScan:
            *step = Step::Previous;
            return true;
        case MenuScan:
            *step = Step::Cancel;
            return true;
        case F1Scan + 1:  // F2
            *step = Step::Options;
            return true;
        default:
            return false;
    }
}

Step stepOfPadButton(PadButton button) {
    switch (button) {
        case PadButton::Up:
            return Step::Up;
        case PadButton::Down:
            return Step::Down;
        case PadButton::Left:
            return Step::Left;
        case PadButton::Right:
            return Step::Right;
        case PadButton::A:
            return Step::Choose;
        case PadButton::B:
        case PadButton::Start:
            return Step::Cancel;
        case PadButton::LeftShoulder:
            return Step::PageDown;
        case PadButton::RightShoulder:
            return Step::PageUp;
        case PadButton::Y:
            return Step::TakeBack;
    }
    return Step::Cancel;
}

// Any step but TakeBack is treated as Hint here, so callers must pass no others. A plan with grid
// columns is what counts as the board. A second request before takePlayAid replaces the first.
bool takeAidStep(Step step) {
    const bool offered = step == Step::TakeBack ? platformTakeBackOffered() : platformSolverHelp();
    if (!offered || Nav.plan == nullptr || Nav.plan->grid.columns == 0) return false;
    Nav.aid = step == Step::TakeBack ? PlayAid::TakeBack : PlayAid::Hint;
    return true;
}

// The grid steps, the zone lookup and clicks without a position of their own all start from these
// values.
void followPointer(int16_t x, int16_t y) {
    Nav.pointerX = x;
    Nav.pointerY = y;
}

MadeEvents takeStep(Step step, uint64_t timeMs) {
    MadeEvents made;
    // After the mouse (or a finger) moved, the keys go on from the zone it
    // was left on.
    if (!Nav.shown && Nav.plan != nullptr) {
        const int under = zoneUnderPointer(*Nav.plan);
        if (under >= 0) Nav.focus = under;
    }
    // Set after the check above, which needs the old value, and before the returns below, so a
    // cancel or a step without effect brings up the frame too.
    Nav.shown = true;
    // Cancel is settled before the step clicks, so an entry for it in that list has no effect.
    if (step == Step::Cancel) {
        if (Nav.plan != nullptr) makePlannedClick(made, Nav.plan->cancel, timeMs);
        return made;
    }
    if (Nav.plan == nullptr) {
        if (step == Step::Choose) makePlannedClick(made, PlannedClick{LeftClick}, timeMs);
        return made;
    }
    // Step clicks come before the options request, so a plan can give the options key to one of
    // its zones.
    if (stepClicked(made, step, timeMs)) return made;
    if (step == Step::Options) {
        Nav.optionsAsked = Nav.plan->asksOptions;
        return made;
    }
    // A plan that has both a grid and zones is stepped by its grid; its zones are then reached
    // through step clicks.
    if (Nav.plan->grid.columns > 0) {
        stepOverGrid(made, step, timeMs);
    } else if (Nav.plan->zoneCount > 0) {
        stepOverZones(made, step, timeMs);
    } else if (step == Step::Choose) {
        makePlannedClick(made, PlannedClick{LeftClick}, timeMs);
    }
    return made;
}

MadeEvents takeFinger(const InputEvent& event) {
    MadeEvents made;
    Gesture& g = Nav.gesture;
    // Even a finger event that is ignored below takes the lead from the keys.
    Nav.shown = false;
    // Fingers 0 to 31 have a bit of their own; for others it is 0, and each case below then leaves
    // the gesture as it is.
    const uint32_t bit = event.finger >= 0 && event.finger < 32 ? 1u << event.finger : 0;
    switch (event.kind) {
        case InputKind::FingerDown:
            // A finger already down, or one past those followed, changes nothing.
            if (bit == 0 || (g.touching & bit) != 0) break;
            if (g.touching == 0) {
                g = Gesture{};
                g.first = event.finger;
                g.downMs = event.timeMs;
                g.downX = event.x;
                g.downY = event.y;
                makeMove(made, event.x, event.y, event.timeMs);
            } else {
                // Stays set when one of the two lifts, so the last finger up still makes the right
                // click.
                g.twoFingers = true;
            }
            g.touching |= bit;
            break;
        case InputKind::FingerMoved:
            // Once a second finger has touched, the pointer stays put, so the right click lands
            // where the first finger left it.
            if ((g.touching & bit) == 0 || event.finger != g.first || g.twoFingers) break;
            // Measured from where the finger came down, so a slow drift adds up: 6 pixels off is
            // still held still, 7 is not. Coming back does not make it still again.
            if (std::abs(event.x - g.downX) > TouchSlop ||
                std::abs(event.y - g.downY) > TouchSlop) {
                g.still = false;
            }
            makeMove(made, event.x, event.y, event.timeMs);
            break;
        case InputKind::FingerCancelled:
            if ((g.touching & bit) == 0) break;
            g.touching &= ~bit;
            // A touch whose last finger is cancelled ends without a click. If another finger
            // remains, its lifting can still make one.
            if (g.touching == 0) g.clicked = true;
            break;
        case InputKind::FingerUp: {
            if ((g.touching & bit) == 0) break;
            g.touching &= ~bit;
            // The click waits for the last finger, and none follows a long press that made its
            // click already.
            if (g.touching != 0 || g.clicked) break;
            // A second finger, or one held still long enough (the reading
            // that was due then has not come yet), is the right button.
            if (g.twoFingers || (g.still && event.timeMs - g.downMs >= LongPressMs)) {
                // The right click goes where the pointer is, the left click below to where the
                // finger lifted.
                makePlannedClick(made, PlannedClick{RightClick}, event.timeMs);
            } else {
                makeClick(made, LeftClick, event.x, event.y, event.timeMs);
            }
            break;
        }
        default:
            break;
    }
    return made;
}

void mouseMovedTo(int16_t x, int16_t y) {
    // A report of the same position is no movement and must not take the frame away from the keys.
    if (x == Nav.mouseX && y == Nav.mouseY) return;
    Nav.mouseX = x;
    Nav.mouseY = y;
    Nav.shown = false;
}

uint64_t longPressDueMs() {
    const Gesture& g = Nav.gesture;
    // Just one finger may be touching, and a lifted second one still rules the long press out.
    if (std::popcount(g.touching) != 1 || !g.still || g.twoFingers || g.clicked) return NoDeadline;
    // A finger down at 2000 is due at 2500.
    return g.downMs + LongPressMs;
}

MadeEvents takeLongPress(uint64_t nowMs) {
    MadeEvents made;
    if (nowMs < longPressDueMs()) return made;
    // From here on no press is due, so holding the finger longer makes no second click and lifting
    // it makes no left click.
    Nav.gesture.clicked = true;
    makePlannedClick(made, PlannedClick{RightClick}, nowMs);
    return made;
}

bool stepsLead() {
    return Nav.shown;
}

void resetNavigation() {
    const FocusPlan* plan = Nav.plan;
    // The focus goes back to -1 even while a plan is open, and a finger still down is forgotten:
    // its later moves and lifting do nothing.
    Nav = Navigation{};
    Nav.plan = plan;  // the scopes open now still end
}
