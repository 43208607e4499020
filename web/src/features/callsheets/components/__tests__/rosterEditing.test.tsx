import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { TimeFormatContext } from "@/lib/time/TimeFormatScope";

import type { CallsheetLayout } from "../../model/layout";
import type { CallsheetLiveData } from "../../model/liveData";
import { liveData } from "../../model/__tests__/fixtures";
import { CallsheetDocument } from "../document/CallsheetDocument";
import { CallsheetRosterEditingProvider } from "../document/CallsheetRosterEditing";

const updateCrewCall = vi.fn(() => Promise.resolve());
const assignCrew = vi.fn(() => Promise.resolve());
vi.mock("@/features/schedule/data/useShootDayCalls", () => ({
  useShootDayCast: () => ({ updateCastCall: vi.fn(() => Promise.resolve()), assignCast: vi.fn(() => Promise.resolve()) }),
  useShootDayCrew: () => ({ updateCrewCall, assignCrew }),
}));
vi.mock("@/features/schedule/data/useShootDays", () => ({
  useShootDays: () => ({ updateShootDay: { mutateAsync: vi.fn(() => Promise.resolve()) } }),
}));

const layout: CallsheetLayout = {
  version: 1,
  pageSize: "letter",
  pageOrientation: "portrait",
  globalConfig: {},
  pages: [{ id: "p1", blocks: [{ id: "crew", type: "crew_list", config: {} }] }],
};

function sheet(data: CallsheetLiveData) {
  return render(
    <TimeFormatContext.Provider value="24h">
      <CallsheetRosterEditingProvider projectId="project" shootDayId="day-1" enabled>
        <CallsheetDocument layout={layout} data={data} onUpdateMeta={vi.fn()} />
      </CallsheetRosterEditingProvider>
    </TimeFormatContext.Provider>,
  );
}

describe("crew on the day roster", () => {
  const crew = [{ id: "k1", name: "Bo Kern", role: "Gaffer", status: null, email: null, phone: null }];

  it("excluding marks the day row removed, and adding the person back re-adds that row", async () => {
    const onRoster = liveData({
      crew,
      currentDayRoster: { cast: [], crew: [{ crewId: "k1", name: "Bo Kern", role: "Gaffer", callTime: null, removed: false }] },
    });
    const { unmount } = sheet(onRoster);
    fireEvent.click(screen.getByRole("button", { name: "Exclude from callsheet" }));
    expect(updateCrewCall).toHaveBeenCalledWith({ dayId: "day-1", crewId: "k1", fields: { is_removed: true } });
    unmount();

    const removed = liveData({
      crew,
      currentDayRoster: { cast: [], crew: [{ crewId: "k1", name: "Bo Kern", role: "Gaffer", callTime: null, removed: true }] },
      currentDayCrewRows: new Map([["k1", { is_removed: true, call_time: null }]]),
    });
    sheet(removed);
    expect(screen.getByText("No crew on this callsheet yet.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Add crew member" }));
    fireEvent.click(await screen.findByRole("checkbox", { name: "Bo Kern" }));
    fireEvent.click(screen.getByRole("button", { name: "Add 1 to callsheet" }));
    expect(updateCrewCall).toHaveBeenLastCalledWith({ dayId: "day-1", crewId: "k1", fields: { is_removed: false } });
    expect(assignCrew).not.toHaveBeenCalled();
  });
});
