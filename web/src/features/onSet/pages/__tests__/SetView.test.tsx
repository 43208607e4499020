import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import type { ShootDay } from "@/features/schedule/model/shootDays";
import { installLayoutShims } from "@/test/viewport";

import SetView from "../SetView";

// The page over a project whose one shoot day has nothing scheduled yet.
const DAY = { id: "d1", dayNumber: 1, date: "2026-03-02" } as ShootDay;
const idle = { mutate: vi.fn(), isPending: false };

vi.mock("@/lib/time/TimeFormatScope", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@/lib/time/TimeFormatScope")>()),
  ProjectTimeFormatScope: ({ children }: { children: ReactNode }) => children,
}));
vi.mock("@/features/schedule/data/useShootDays", () => ({ useShootDays: () => ({ shootDays: [DAY], isLoading: false }) }));
vi.mock("../../data/useSetViewPreferences", () => ({
  useSetViewPreferences: () => ({ preferences: { active_shoot_day_id: DAY.id, current_shot_id: null }, isSettled: true, save: idle }),
}));
vi.mock("../../data/useSetViewDay", () => ({
  useSetViewDay: () => ({ items: [], isLoading: false, setShotStatus: idle, changeBlock: idle }),
}));
vi.mock("../../data/useCameraShortcuts", () => ({ useCameraShortcuts: () => ({ pressed: null, ready: false, open: vi.fn() }) }));
vi.mock("../../data/useIsProjectOwner", () => ({ useIsProjectOwner: () => false }));
vi.mock("../../data/useLiveFeedDays", () => ({ useLiveFeedDays: () => new Set<string>() }));

describe("SetView", () => {
  it("sends a day without shots to the page where shots are scheduled", async () => {
    installLayoutShims();
    render(
      <QueryClientProvider client={new QueryClient()}>
        <MemoryRouter initialEntries={["/project/p1/set-view"]}>
          <Routes>
            <Route path="/project/:id/set-view" element={<SetView />} />
          </Routes>
        </MemoryRouter>
      </QueryClientProvider>,
    );

    expect(await screen.findByRole("heading", { name: "No shots scheduled" })).toBeInTheDocument();
    expect(
      screen.getByText("No shots have been assigned to this shoot day yet. Add scenes to this day on the stripboard of the Schedule page."),
    ).toBeInTheDocument();
  });
});
