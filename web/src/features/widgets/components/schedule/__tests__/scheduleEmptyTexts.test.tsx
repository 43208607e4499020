import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";

const fake = vi.hoisted(() => ({ current: undefined as unknown as ReturnType<typeof import("@/test/fakeQueryChain").fakeQueryChain> }));

vi.mock("@/lib/backend/supabase", async () => {
  const { fakeQueryChain } = await import("@/test/fakeQueryChain");
  fake.current = fakeQueryChain();
  return { supabase: fake.current.client };
});
// The call sheets' live updates need a server; these widgets are read once here.
vi.mock("@/lib/realtime/useRealtimeRoom", () => ({ useRealtimeRoom: () => undefined }));

const { WidgetRenderer } = await import("../../WidgetRenderer");

const backend = fake.current.state;
// One shoot day with nothing scheduled on it yet.
const emptyDay = { id: "d1", date: "2026-03-02", label: "Harbour", notes: null, shoot_day_shots: [] };

// A day's shots come from the scenes placed on it on the Schedule page's stripboard; the call
// sheet only shows them.
describe("the schedule widgets' empty texts point to where shoot days and their shots are made", () => {
  it.each([
    ["call-sheet", [emptyDay], "No shots scheduled for this day yet. Add scenes to this day on the stripboard of the Schedule page."],
    ["shooting-order", [], "Add scenes to a shoot day on the stripboard of the Schedule page to see shooting order"],
    ["timeline-strip", [], "Add shoot days on the Schedule page to see the timeline"],
  ])("%s", async (type, days, text) => {
    backend.answer = (name) => ({ data: name === "shoot_days" ? days : name.startsWith("get_") ? null : [], error: null });
    renderWithClient(<WidgetRenderer widgetType={type} projectId="p1" size="large" />);
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
