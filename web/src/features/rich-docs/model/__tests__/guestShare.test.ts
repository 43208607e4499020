import { describe, expect, it } from "vitest";

import {
  createOwnSentence,
  initialGuestColor,
  JOIN_FAILED,
  LANDING_COLORS,
  LINK_FULL,
  registrationErrorText,
  serialList,
} from "../guestShare";

describe("guest share texts", () => {
  it.each<[string[], string]>([
    [[], ""],
    [["Boards"], "Boards"],
    [["Boards", "Slides"], "Boards, and Slides"],
    [["A", "B", "C"], "A, B, and C"],
  ])("lists %j as %j", (items, text) => {
    expect(serialList(items)).toBe(text);
  });

  it("invites to every creatable type in the menu's order", () => {
    expect(createOwnSentence()).toBe("Create your own Whiteboards, Diagrams, Beat Boards, Slides, Documents, and Scripts.");
  });

  it.each<[unknown, string]>([
    [new Error("max_guests_exceeded"), LINK_FULL],
    [new Error("invalid_link"), JOIN_FAILED],
    [new TypeError("Failed to fetch"), JOIN_FAILED],
    ["max_guests_exceeded", JOIN_FAILED],
  ])("tells a registration failure %j as %j", (error, text) => {
    expect(registrationErrorText(error)).toBe(text);
  });

  it("keeps the stored colour and otherwise picks a landing colour, the last one included", () => {
    expect(initialGuestColor("#123456", () => 0.5)).toBe("#123456");
    expect(initialGuestColor(null, () => 0)).toBe(LANDING_COLORS[0]);
    expect(initialGuestColor(null, () => 0.999999)).toBe(LANDING_COLORS[7]);
    expect(initialGuestColor("", () => 0.3)).toBe(LANDING_COLORS[2]);
  });
});
