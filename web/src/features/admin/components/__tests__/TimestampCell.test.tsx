import { render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { TimestampCell } from "../TimestampCell";

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2026-03-10T12:00:00Z"));
});
afterEach(() => vi.useRealTimers());

describe("TimestampCell", () => {
  it.each([
    ["a field the answer lacks", undefined, "Unknown"],
    ["null", null, "Never signed in"],
    ["a value that is no date", "soon", "Unreadable"],
    ["a two-day-old date", "2026-03-08T12:00:00Z", "2 days ago"],
    ["a date almost three days old, in strict units", "2026-03-07T13:00:00Z", "3 days ago"],
  ])("shows %s", (_, value, text) => {
    render(<TimestampCell value={value} neverLabel="Never signed in" />);
    expect(screen.getByText(text)).toBeTruthy();
  });
});
