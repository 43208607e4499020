import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { MemoryRouter } from "react-router-dom";

import type { CalendarData } from "../../../model/calendar";

const fake = vi.hoisted(() => ({ current: undefined as unknown as ReturnType<typeof import("@/test/fakeQueryChain").fakeQueryChain> }));
vi.mock("@/lib/backend/supabase", async () => {
  const { fakeQueryChain } = await import("@/test/fakeQueryChain");
  fake.current = fakeQueryChain();
  return { supabase: fake.current.client };
});

const { WidgetRenderer } = await import("../../WidgetRenderer");

const task = (id: string, title: string, due_date: string, task_kind: string | null) => ({
  id,
  title,
  status: "todo",
  priority: "normal",
  due_date,
  task_kind,
  created_at: "2026-01-01T00:00:00Z",
});

const DATA: CalendarData = {
  shootDayMap: { "2026-05-04": { id: "d1", date: "2026-05-04", label: "Pier", crewCount: 3, shotCount: 1 } },
  callsheetByDay: { d1: "c1" },
  gearPickups: { "2026-05-04": 2 },
  defaultMonth: "2026-05-01",
  tasks: [task("t1", "Lock the script", "2026-05-04", "deadline"), task("t2", "Order catering", "2026-05-04", null)],
};

// The calendar's read has answered with DATA; its writes reach the fake backend.
function calendar(size: "wide" | "large" = "wide") {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  client.setQueryData(["widget", "production-calendar", "p1"], DATA);
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <WidgetRenderer widgetType="production-calendar" projectId="p1" size={size} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const dateCell = (container: HTMLElement, date: string) => container.querySelector(`[data-date="${date}"]`) as HTMLElement;

describe("the production calendar", () => {
  beforeEach(() => {
    // Today is held by the test: Tuesday, March 10, 2026.
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2026, 2, 10, 12, 0));
    fake.current.state.answer = () => ({ data: [{ id: "row" }], error: null });
  });
  afterEach(() => {
    vi.useRealTimers();
    fake.current.state.writes = [];
  });

  it("opens on the first shoot day's month and switches to the current week, whatever month was shown", async () => {
    calendar();
    expect(await screen.findByTestId("calendar-title")).toHaveTextContent("May 2026");
    await userEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(screen.getByTestId("calendar-title")).toHaveTextContent("June 2026");
    await userEvent.click(screen.getByRole("button", { name: "Week" }));
    expect(screen.getByTestId("calendar-title")).toHaveTextContent("Mar 9 - Mar 15, 2026");
    await userEvent.click(screen.getByRole("button", { name: "Day" }));
    expect(screen.getByTestId("calendar-title")).toHaveTextContent("Tuesday, Mar 10, 2026");
  });

  it("shows a shoot day's calls, shots and pickups in the side panel, and asks before deleting a task", async () => {
    const { container } = calendar("large");
    await screen.findByTestId("calendar-title");
    await userEvent.click(dateCell(container, "2026-05-04"));
    const panel = screen.getByRole("complementary", { name: "Selected date" });
    expect(within(panel).getByText("Pier")).toBeInTheDocument();
    expect(within(panel).getByText("3 crew")).toBeInTheDocument();
    expect(within(panel).getByText("2 pickups")).toBeInTheDocument();
    expect(within(panel).getByRole("link", { name: "Callsheet" })).toHaveAttribute("href", "/project/p1/callsheets");

    await userEvent.dblClick(dateCell(container, "2026-05-04"));
    const dialog = await screen.findByRole("dialog", { name: "Monday, May 4, 2026" });
    expect(within(dialog).getByText("3 assigned")).toBeInTheDocument();
    const row = within(dialog).getByText("Order catering").closest("li") as HTMLElement;
    await userEvent.click(within(row).getByRole("button", { name: "Delete item" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Delete this item?" });
    expect(fake.current.state.writes).toEqual([]);
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    expect(fake.current.state.writes).toEqual([["project_tasks", "delete", "eq", "eq", "select"]]);
  });
});
