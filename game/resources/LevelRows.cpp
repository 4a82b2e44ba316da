/*
 * Holds the career's fixed numbers as a compile-time table and hands it out by reference through
 * one accessor. Each row is filled purely by position, so the order of its values is tied to the
 * field order of LevelRow, and the length of the table is tied to kCareerLevelCount. Nothing is
 * computed or loaded at run time: a caller gets the same constant storage on each call and picks a
 * row by its zero-based index. Changing a level means editing its row here, while adding a field
 * or a level also means changing the header.
 */
#include "game/resources/LevelRows.h"

namespace game {

// Row 4 reads by position as: overtake 10 cars, 3.0 km, 2 checkpoints of 5 s, 100 s in all, City,
// one way at noon, 1 gold, 1000 cash, gold time 10 s, difficulty 55, no weather, traffic 6 to 18.
// Neighbouring ints can be swapped without a compile error, so check each edit against the column
// list. Extra rows fail to compile, but missing ones become zero-filled levels at the end. The
// objective, not the target, tells the kind of level: row 3 is Finish_in_Time and still carries
// target 3.
const std::array<LevelRow, kCareerLevelCount>& CareerLevelRows() {
    using enum MissionObjective;
    using enum Location;
    using enum TrafficDirection;
    using enum TimeOfDay;
    // objective, km, checkpoints, checkpoint s, duration s, target, location, direction, time of day,
    // gold, cash, gold time s, difficulty, weather, min traffic, max traffic
    static constexpr std::array<LevelRow, kCareerLevelCount> rows{{
        {Finish_in_Time, 2.0f, 1, 15, 60, -1, Highway, OneWay, Noon, 1, 500, 20, 45.0f, false, 6, 18},  // 0
        {Finish_in_Time, 2.2f, 1, 15, 60, -1, Highway, OneWay, Noon, 1, 500, 15, 48.0f, false, 6, 18},  // 1
        {Finish_in_Time, 2.6f, 1, 20, 60, -1, Snow, OneWay, Noon, 1, 750, 10, 50.0f, false, 6, 18},  // 2
        {Finish_in_Time, 2.6f, 2, 15, 65, 3, Highway, OneWay, Noon, 1, 750, 20, 53.0f, false, 6, 18},  // 3
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 5, 100, 10, City, OneWay, Noon, 1, 1000, 10, 55.0f, false, 6, 18},  // 4
        {Finish_in_Time, 2.8f, 2, 15, 65, 7, Highway, OneWay, Noon, 1, 1000, 10, 58.0f, false, 6, 18},  // 5
        {Y_Distance_in_X_Secs, 2.0f, 2, 10, 60, 3, Snow, OneWay, Noon, 2, 1000, 10, 60.0f, false, 6, 18},  // 6
        {Y_Distance_in_X_Secs, 4.0f, 2, 15, 100, 5, Desert, OneWay, Evening, 2, 1200, 15, 63.0f, false, 6, 18},  // 7
        {Finish_in_Time, 3.0f, 4, 20, 25, 3, Highway, OneWay, Evening, 2, 1200, 15, 65.0f, false, 6, 18},  // 8
        {Finish_in_Time, 4.0f, 4, 20, 45, 3, Snow, OneWay, Noon, 3, 1200, 20, 68.0f, false, 6, 18},  // 9
        {Y_Overtakes_in_X_Secs, 4.0f, 5, 20, 120, 14, Snow, OneWay, Evening, 3, 1200, 20, 70.0f, false, 7, 18},  // 10
        {Finish_in_Time, 4.0f, 4, 20, 50, 3, City, OneWay, Evening, 3, 1200, 20, 73.0f, false, 7, 18},  // 11
        {Y_Distance_in_X_Secs, 4.0f, 4, 15, 75, 3, Desert, OneWay, Night, 3, 1000, 20, 75.0f, false, 7, 18},  // 12
        {Y_Overtakes_in_X_Secs, 5.0f, 3, 10, 120, 16, Desert, TwoWay, Evening, 3, 1000, 10, 78.0f, false, 7, 18},  // 13
        {Y_Distance_in_X_Secs, 6.0f, 2, 10, 110, 3, Highway, TwoWay, Noon, 3, 1250, 20, 80.0f, false, 7, 18},  // 14
        {Y_Overtakes_in_X_Secs, 4.0f, 2, 10, 130, 14, City, OneWay, Noon, 3, 1250, 10, 83.0f, false, 7, 18},  // 15
        {Y_Distance_in_X_Secs, 3.0f, 2, 10, 70, 3, Highway, TwoWay, Evening, 4, 1250, 5, 85.0f, true, 7, 18},  // 16
        {Finish_in_Time, 5.0f, 4, 15, 45, -1, Desert, OneWay, Evening, 4, 1500, 15, 88.0f, false, 7, 18},  // 17
        {Y_Distance_in_X_Secs, 6.0f, 3, 10, 80, 3, Desert, OneWay, Night, 4, 1500, 5, 90.0f, false, 7, 18},  // 18
        {Y_Overtakes_in_X_Secs, 3.0f, 3, 10, 110, 15, Highway, OneWay, Night, 5, 2000, 5, 93.0f, true, 7, 18},  // 19
        {Finish_in_Time, 3.0f, 2, 30, 55, 50, Highway, OneWay, Noon, 5, 2000, 20, 95.0f, false, 8, 18},  // 20
        {Finish_in_Time, 3.0f, 3, 15, 20, -1, Snow, OneWay, Noon, 5, 2000, 15, 98.0f, false, 8, 18},  // 21
        {Y_Overtakes_in_X_Secs, 4.0f, 2, 18, 90, 8, Snow, TwoWay, Noon, 5, 2000, 15, 100.0f, false, 8, 18},  // 22
        {Finish_in_Time, 8.0f, 6, 15, 25, -1, Highway, TwoWay, Evening, 6, 2500, 20, 103.0f, false, 8, 18},  // 23
        {Y_Overtakes_in_X_Secs, 10.0f, 2, 45, 100, 20, Snow, OneWay, Night, 6, 2500, 20, 105.0f, true, 8, 18},  // 24
        {Finish_in_Time, 3.0f, 2, 12, 18, -1, Highway, OneWay, Evening, 6, 2500, 5, 108.0f, false, 8, 18},  // 25
        {Finish_in_Time, 10.0f, 6, 15, 40, -1, Highway, OneWay, Noon, 6, 2500, 20, 110.0f, false, 8, 18},  // 26
        {Y_Distance_in_X_Secs, 8.0f, 2, 30, 130, -1, Desert, TwoWay, Noon, 7, 3000, 10, 113.0f, false, 8, 18},  // 27
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 30, 90, 12, Desert, TwoWay, Noon, 7, 3000, 10, 115.0f, false, 8, 18},  // 28
        {Finish_in_Time, 3.0f, 2, 20, 25, 30, Highway, OneWay, Evening, 7, 4000, 10, 118.0f, false, 8, 18},  // 29
        {Y_Distance_in_X_Secs, 8.0f, 2, 30, 100, -1, Snow, OneWay, Noon, 8, 4000, 20, 120.0f, false, 9, 18},  // 30
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 30, 110, 25, Snow, OneWay, Evening, 8, 4000, 20, 123.0f, false, 9, 18},  // 31
        {Finish_in_Time, 5.0f, 2, 18, 25, -1, Snow, TwoWay, Evening, 8, 4500, 15, 125.0f, false, 9, 18},  // 32
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 30, 100, 26, Snow, OneWay, Noon, 9, 4500, 10, 128.0f, false, 9, 18},  // 33
        {Y_Distance_in_X_Secs, 6.0f, 2, 30, 70, -1, Highway, OneWay, Night, 9, 5000, 15, 130.0f, false, 9, 18},  // 34
        {Y_Overtakes_in_X_Secs, 10.0f, 2, 30, 115, 28, Highway, OneWay, Noon, 9, 5000, 20, 133.0f, false, 9, 18},  // 35
        {Y_Distance_in_X_Secs, 9.0f, 2, 30, 100, -1, Highway, OneWay, Noon, 9, 6000, 15, 135.0f, false, 9, 18},  // 36
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 30, 90, 35, Desert, TwoWay, Evening, 10, 6000, 10, 138.0f, false, 9, 18},  // 37
        {Finish_in_Time, 12.0f, 2, 40, 46, -1, City, OneWay, Noon, 10, 7000, 20, 140.0f, false, 9, 18},  // 38
        {Finish_in_Time, 15.0f, 5, 25, 35, -1, Desert, OneWay, Evening, 10, 8000, 20, 143.0f, false, 9, 18},  // 39
        {Y_Overtakes_in_X_Secs, 12.0f, 1, 55, 100, 40, City, TwoWay, Evening, 11, 8000, 20, 145.0f, false, 10, 18},  // 40
        {Finish_in_Time, 18.0f, 6, 28, 30, -1, Highway, TwoWay, Night, 11, 8000, 20, 148.0f, false, 10, 18},  // 41
        {Finish_in_Time, 12.0f, 5, 28, 38, -1, Snow, OneWay, Noon, 11, 8000, 20, 150.0f, false, 10, 18},  // 42
        {Y_Distance_in_X_Secs, 15.0f, 5, 20, 150, -1, Snow, OneWay, Evening, 12, 8000, 15, 153.0f, false, 10, 18},  // 43
        {Finish_in_Time, 12.0f, 1, 50, 65, -1, Snow, TwoWay, Evening, 12, 8500, 5, 155.0f, false, 10, 18},  // 44
        {Finish_in_Time, 12.0f, 6, 18, 30, -1, Snow, TwoWay, Night, 12, 8500, 15, 158.0f, false, 10, 18},  // 45
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 100, 42, Snow, OneWay, Noon, 13, 9000, 10, 160.0f, false, 10, 18},  // 46
        {Finish_in_Time, 12.0f, 4, 10, 65, 70, Highway, OneWay, Noon, 13, 9000, 13, 163.0f, false, 10, 18},  // 47
        {Y_Distance_in_X_Secs, 8.0f, 2, 30, 75, -1, Highway, OneWay, Evening, 5, 9000, 10, 165.0f, false, 10, 18},  // 48
        {Finish_in_Time, 15.0f, 4, 30, 32, -1, Desert, TwoWay, Evening, 13, 10000, 15, 168.0f, false, 10, 18},  // 49
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 120, 46, Desert, OneWay, Noon, 14, 10000, 20, 170.0f, false, 11, 18},  // 50
        {Finish_in_Time, 14.0f, 2, 40, 50, -1, Desert, OneWay, Night, 14, 11000, 5, 173.0f, false, 11, 18},  // 51
        {Y_MaxCombo_in_X_Secs, 3.0f, 2, 30, 120, 18, Highway, OneWay, Noon, 14, 11000, 15, 175.0f, false, 11, 18},  // 52
        {Finish_in_Time, 18.0f, 6, 20, 34, -1, Highway, OneWay, Evening, 15, 11000, 20, 178.0f, false, 11, 18},  // 53
        {Y_Overtakes_in_X_Secs, 20.0f, 3, 40, 130, 50, Desert, TwoWay, Evening, 15, 12000, 20, 180.0f, false, 11, 18},  // 54
        {Finish_in_Time, 20.0f, 1, 100, 90, -1, Highway, TwoWay, Night, 15, 12000, 20, 183.0f, false, 11, 18},  // 55
        {Finish_in_Time, 20.0f, 4, 40, 55, 30, Highway, OneWay, Noon, 15, 12000, 10, 185.0f, false, 11, 18},  // 56
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 130, 55, Desert, OneWay, Noon, 16, 13000, 20, 188.0f, false, 11, 18},  // 57
        {Y_Distance_in_X_Secs, 18.0f, 2, 30, 150, -1, Highway, OneWay, Evening, 16, 13000, 25, 190.0f, false, 11, 18},  // 58
        {Finish_in_Time, 12.0f, 6, 14, 19, -1, City, TwoWay, Evening, 16, 13000, 20, 193.0f, false, 11, 18},  // 59
        {Finish_in_Time, 18.0f, 5, 26, 35, -1, City, TwoWay, Night, 17, 13000, 20, 195.0f, false, 12, 18},  // 60
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 120, 60, Highway, OneWay, Noon, 17, 13000, 20, 198.0f, false, 12, 18},  // 61
        {Y_MaxCombo_in_X_Secs, 12.0f, 2, 40, 130, 22, City, OneWay, Noon, 17, 13000, 20, 200.0f, false, 12, 18},  // 62
        {Y_Distance_in_X_Secs, 14.0f, 2, 30, 120, -1, City, OneWay, Evening, 18, 14000, 20, 203.0f, false, 12, 18},  // 63
        {Y_Distance_in_X_Secs, 22.0f, 2, 30, 210, -1, City, TwoWay, Evening, 18, 14000, 25, 205.0f, false, 12, 18},  // 64
        {Finish_in_Time, 18.0f, 2, 48, 58, -1, Highway, OneWay, Night, 18, 14000, 20, 208.0f, false, 12, 18},  // 65
        {Finish_in_Time, 22.0f, 4, 38, 42, -1, City, TwoWay, Evening, 19, 15000, 20, 210.0f, false, 12, 18},  // 66
        {Finish_in_Time, 26.0f, 6, 28, 33, -1, City, OneWay, Noon, 19, 15000, 25, 213.0f, false, 12, 18},  // 67
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 120, 65, Highway, OneWay, Noon, 19, 15000, 20, 215.0f, false, 12, 18},  // 68
        {Y_Distance_in_X_Secs, 20.0f, 2, 30, 160, -1, Desert, OneWay, Evening, 20, 16000, 25, 218.0f, false, 12, 18},  // 69
        {Finish_in_Time, 12.0f, 6, 12, 22, -1, Desert, TwoWay, Evening, 20, 16000, 20, 220.0f, false, 13, 18},  // 70
        {Finish_in_Time, 18.0f, 5, 24, 34, -1, Highway, TwoWay, Night, 20, 16000, 20, 223.0f, false, 13, 18},  // 71
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 120, 70, Highway, OneWay, Noon, 20, 16000, 20, 225.0f, false, 13, 18},  // 72
        {Y_Distance_in_X_Secs, 15.0f, 2, 30, 120, -1, City, OneWay, Evening, 21, 17000, 20, 228.0f, false, 13, 18},  // 73
        {Y_Distance_in_X_Secs, 25.0f, 2, 30, 220, -1, City, TwoWay, Evening, 21, 17000, 25, 230.0f, false, 13, 18},  // 74
        {Finish_in_Time, 18.0f, 2, 45, 55, -1, City, OneWay, Night, 21, 17000, 20, 233.0f, false, 13, 18},  // 75
        {Finish_in_Time, 22.0f, 4, 35, 40, -1, Desert, TwoWay, Evening, 22, 18000, 20, 235.0f, false, 13, 18},  // 76
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 50, 30, Highway, OneWay, Noon, 22, 18000, 10, 238.0f, false, 13, 18},  // 77
        {Finish_in_Time, 31.0f, 6, 30, 40, -1, City, OneWay, Noon, 22, 18000, 25, 240.0f, false, 13, 18},  // 78
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 120, 72, Desert, OneWay, Noon, 23, 19000, 20, 243.0f, false, 13, 18},  // 79
        {Y_Distance_in_X_Secs, 18.0f, 2, 30, 150, -1, Highway, OneWay, Evening, 24, 20000, 25, 245.0f, false, 14, 18},  // 80
        {Finish_in_Time, 12.0f, 6, 14, 19, -1, City, TwoWay, Evening, 24, 20000, 20, 248.0f, false, 14, 18},  // 81
        {Finish_in_Time, 18.0f, 5, 26, 35, -1, City, TwoWay, Night, 24, 20000, 20, 250.0f, false, 14, 18},  // 82
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 140, 76, Highway, OneWay, Noon, 25, 21000, 20, 253.0f, false, 14, 18},  // 83
        {Y_MaxCombo_in_X_Secs, 12.0f, 2, 40, 130, 25, City, OneWay, Noon, 25, 21000, 20, 255.0f, false, 14, 18},  // 84
        {Y_Distance_in_X_Secs, 14.0f, 2, 30, 120, -1, City, OneWay, Evening, 25, 21000, 20, 258.0f, false, 14, 18},  // 85
        {Y_Distance_in_X_Secs, 22.0f, 2, 30, 210, -1, City, TwoWay, Evening, 26, 22000, 25, 260.0f, false, 14, 18},  // 86
        {Finish_in_Time, 18.0f, 2, 48, 58, -1, Highway, OneWay, Night, 26, 22000, 20, 263.0f, false, 14, 18},  // 87
        {Finish_in_Time, 22.0f, 4, 38, 42, -1, City, TwoWay, Evening, 26, 22000, 20, 265.0f, false, 14, 18},  // 88
        {Finish_in_Time, 26.0f, 6, 28, 33, -1, City, OneWay, Noon, 27, 23000, 25, 268.0f, false, 14, 18},  // 89
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 130, 76, Highway, OneWay, Noon, 28, 24000, 20, 270.0f, false, 15, 18},  // 90
        {Y_Distance_in_X_Secs, 20.0f, 2, 30, 160, -1, Desert, OneWay, Evening, 28, 24000, 25, 273.0f, false, 15, 18},  // 91
        {Finish_in_Time, 12.0f, 6, 12, 22, -1, Desert, TwoWay, Evening, 28, 24000, 20, 275.0f, false, 15, 18},  // 92
        {Finish_in_Time, 18.0f, 5, 24, 34, -1, Highway, TwoWay, Night, 29, 25000, 20, 278.0f, false, 15, 18},  // 93
        {Y_Overtakes_in_X_Secs, 3.0f, 2, 10, 125, 78, Highway, OneWay, Noon, 29, 25000, 20, 280.0f, false, 15, 18},  // 94
        {Y_Distance_in_X_Secs, 15.0f, 2, 30, 120, -1, City, OneWay, Evening, 29, 25000, 20, 283.0f, false, 15, 18},  // 95
        {Y_Distance_in_X_Secs, 25.0f, 2, 30, 220, -1, City, TwoWay, Evening, 30, 26000, 25, 285.0f, false, 15, 18},  // 96
        {Finish_in_Time, 18.0f, 2, 45, 55, -1, City, OneWay, Night, 30, 26000, 20, 288.0f, false, 15, 18},  // 97
        {Finish_in_Time, 22.0f, 4, 35, 40, -1, Desert, TwoWay, Evening, 30, 26000, 20, 290.0f, false, 15, 18},  // 98
        {Finish_in_Time, 31.0f, 6, 30, 40, -1, City, OneWay, Noon, 40, 27000, 25, 293.0f, false, 15, 18},  // 99
    }};
    // The reference stays valid for the whole run because the array is static, and being constexpr
    // it needs no set-up on the first call. Two columns follow the index, which helps when a row
    // is inserted or moved: difficulty is 45 + 2.5 * i with halves rounded up, so row 3 gives 52.5
    // and holds 53, and row 99 gives 292.5 and holds 293. Minimum traffic is 6 + i / 10 in whole
    // numbers, so row 99 holds 15, still below the maximum of 18 that all rows share.
    return rows;
}

}  // namespace game
