import { describe, expect, it } from "vitest";

import { formatTimeOfDay, parseTypedTime, resolveTimeFormat } from "../timeFormat";

describe("formatTimeOfDay", () => {
  it.each([
    [0, "12h", "12:00 am"],
    ["12:30", "12h", "12:30 pm"],
    ["09:05:30", "12h", "9:05 am"],
    [780, "12h", "1:00 pm"],
    [1500, "24h", "01:00"],
    [-30, "24h", "23:30"],
    ["25:00", "24h", "25:00"],
    ["", "24h", ""],
    [Number.NaN, "24h", ""],
    [null, "12h", ""],
  ] as const)("%s in %s is %s", (value, format, text) => {
    expect(formatTimeOfDay(value, format)).toBe(text);
  });
});

describe("parseTypedTime", () => {
  it.each([
    ["930p", "21:30"],
    ["12a", "00:00"],
    ["12p", "12:00"],
    ["7.5", "07:05"],
    [" 7:45 PM ", "19:45"],
    ["1405", "14:05"],
    ["13pm", null],
    ["24", null],
    ["9:75", null],
    ["", null],
    ["noon", null],
  ])("%s gives %s", (text, expected) => {
    expect(parseTypedTime(text)).toBe(expected);
  });
});

it.each([
  ["12h", "24h", "12h"],
  [null, "12h", "12h"],
  ["bogus", null, "24h"],
])("project %s over user %s is %s", (project, user, expected) => {
  expect(resolveTimeFormat(project, user)).toBe(expected);
});
