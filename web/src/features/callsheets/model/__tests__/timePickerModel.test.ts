import { describe, expect, it } from "vitest";

import { getAvailabilityGuard } from "../availabilityGuard";
import { hourWheelLabel, wheelPositionOf, wheelTime } from "../timeWheels";

describe("the time wheels", () => {
  it.each([
    ["", { hour: 7, minute: 0 }],
    ["0730", { hour: 7, minute: 0 }],
    ["25:75", { hour: 23, minute: 59 }],
    ["06:05", { hour: 6, minute: 5 }],
    ["9:5", { hour: 9, minute: 5 }],
    ["ab:cd", { hour: 0, minute: 0 }],
    ["-3:-1", { hour: 0, minute: 0 }],
    ["18:30:45", { hour: 18, minute: 30 }],
  ])("%j puts the wheels on %j", (value, position) => {
    expect(wheelPositionOf(value)).toEqual(position);
  });

  it("writes two digits each on the 24-hour clock", () => {
    expect(wheelTime(7, 5)).toBe("07:05");
    expect(wheelTime(23, 59)).toBe("23:59");
  });

  it.each([
    [0, "24h", "00"],
    [13, "24h", "13"],
    [0, "12h", "12 am"],
    [1, "12h", "1 am"],
    [12, "12h", "12 pm"],
    [13, "12h", "1 pm"],
    [23, "12h", "11 pm"],
  ] as const)("hour %i reads %s in the %s clock as %j", (hour, format, label) => {
    expect(hourWheelLabel(hour, format)).toBe(label);
  });
});

describe("the availability guard", () => {
  it.each([
    ["available", "allow"],
    ["unavailable", "blocked_unavailable"],
    ["tentative", "blocked_tentative"],
    [null, "blocked_unconfirmed"],
    [undefined, "blocked_unconfirmed"],
    ["maybe", "blocked_unconfirmed"],
  ])("%j gives %s", (status, decision) => {
    expect(getAvailabilityGuard(status)).toBe(decision);
  });
});
