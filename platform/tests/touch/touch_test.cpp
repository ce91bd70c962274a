// The touch functions on the shared module, fed as a back end feeds it (touch::Down, Move, Up,
// ReleaseAll between two polls), against every row of the table the browser's test also plays
// (touch_cases.txt). No window: the module needs none. (The desktop feeds no touches at all: see
// core_window_input's mouse case.)
#include "internal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One answer parsed from `id@x,y`. Both coordinates are later compared exactly, with no tolerance.
struct Expected {
    int id;
    float x, y;
};

// `line` keeps the trimmed row for failure traces. `points` is in index order: entry i is what the
// module must answer for index i.
struct Poll {
    std::string line;
    std::vector<std::string> events;
    std::vector<Expected> points;
};

struct Case {
    std::string name;
    std::vector<Poll> polls;
};

std::string Trim(const std::string &s) {
    // Without the check for a blank string, substr would be given npos as its start and throw.
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::vector<Case> ReadCases() {
    std::vector<Case> cases;
    std::ifstream in(KIZE_TOUCH_CASES);
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // rfind with position 0 can only match at the start, so this is a prefix test; the name
        // begins after those five characters.
        if (line.rfind("case ", 0) == 0) {
            cases.push_back(Case{line.substr(5), {}});
            continue;
        }
        const size_t arrow = line.find("=>");
        // A poll row needs a case to belong to, since cases.back() on an empty vector is
        // undefined.
        if (cases.empty() || arrow == std::string::npos) {
            ADD_FAILURE() << "not a case or a poll: " << line;
            continue;
        }
        Poll poll{line, {}, {}};
        std::stringstream events(line.substr(0, arrow));
        // Commas separate events but spaces separate points, whose own comma sits between x and y.
        // `start 1 10 20, move 1 30 40 => 1@30,40` gives two events and one point; a lone `-` on
        // either side means none.
        for (std::string e; std::getline(events, e, ',');)
            if (Trim(e) != "-") poll.events.push_back(Trim(e));
        std::stringstream points(line.substr(arrow + 2));
        for (std::string p; points >> p;) {
            if (p == "-") continue;
            Expected x{};
            EXPECT_EQ(std::sscanf(p.c_str(), "%d@%f,%f", &x.id, &x.x, &x.y), 3) << p;
            poll.points.push_back(x);
        }
        cases.back().polls.push_back(poll);
    }
    return cases;
}

// One event as a back end feeds it; `down` is the fingers down, for a cancel.
void Feed(const std::string &event, std::vector<int> &down) {
    std::stringstream in(event);
    std::string kind;
    int id = -1;
    float x = 0, y = 0;
    in >> kind >> id >> x >> y;
    if (kind == "start") {
        touch::Down(id, Vector2{x, y});
        down.push_back(id);
    } else if (kind == "move") {
        touch::Move(id, Vector2{x, y});
    } else if (kind == "end") {
        touch::Up(id);
        std::erase(down, id);
    } else if (kind == "cancel") {
        // A cancel names no finger, so each one still in `down` is lifted in the order it was
        // pressed.
        for (int finger : down) touch::Up(finger);
        down.clear();
    } else if (kind == "blur") {
        touch::ReleaseAll();
    } else {
        ADD_FAILURE() << "unknown event: " << event;
    }
}

TEST(Touch, EveryRowOfTheTableAnswersAsItSays) {
    const std::vector<Case> cases = ReadCases();
    // An unopened file yields no cases, and the loop below would then pass without checking
    // anything.
    ASSERT_GE(cases.size(), 7u) << "the table at " << KIZE_TOUCH_CASES << " was not read";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Module state and `down` carry over from poll to poll, but must not leak into the next
        // case.
        touch::Reset();
        std::vector<int> down;
        for (const Poll &poll : c.polls) {
            SCOPED_TRACE(poll.line);
            touch::BeginPoll();
            for (const std::string &e : poll.events) Feed(e, down);
            // Fatal, because the loop below indexes both sides by the same count.
            ASSERT_EQ(GetTouchPointCount(), static_cast<int>(poll.points.size()));
            for (int i = 0; i < static_cast<int>(poll.points.size()); i++) {
                EXPECT_EQ(GetTouchPointId(i), poll.points[i].id) << "index " << i;
                EXPECT_EQ(GetTouchPosition(i).x, poll.points[i].x) << "index " << i;
                EXPECT_EQ(GetTouchPosition(i).y, poll.points[i].y) << "index " << i;
            }
            // Just past the last point, negative, and at the capacity: each must answer id -1 at
            // (0, 0).
            for (int index : {GetTouchPointCount(), -1, touch::kMaxPoints}) {
                EXPECT_EQ(GetTouchPointId(index), -1) << "index " << index;
                EXPECT_EQ(GetTouchPosition(index).x, 0.0f) << "index " << index;
                EXPECT_EQ(GetTouchPosition(index).y, 0.0f) << "index " << index;
            }
            // The integer getters follow index 0 and truncate: 10.7 reads as 10, and no touch
            // reads as 0.
            EXPECT_EQ(GetTouchX(), poll.points.empty() ? 0 : static_cast<int>(poll.points[0].x));
            EXPECT_EQ(GetTouchY(), poll.points.empty() ? 0 : static_cast<int>(poll.points[0].y));
        }
    }
}

}  // namespace
