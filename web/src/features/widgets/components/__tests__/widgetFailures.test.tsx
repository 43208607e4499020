import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";

// The backend answers each read or write from `answer`, given the table (or function) and the
// operations the call chained.
type Answer = { data: unknown; error: { message: string } | null };
const backend = vi.hoisted(() => ({
  answer: (() => ({ data: null, error: null })) as (name: string, ops: string[]) => Answer,
  writes: [] as string[][],
}));
const toasts = vi.hoisted(() => ({ errors: [] as string[], successes: [] as string[] }));

vi.mock("@/lib/backend/supabase", () => {
  const call = (name: string) => {
    const ops: string[] = [];
    const chain: Record<string, unknown> = {
      then: (done: (value: Answer) => unknown) => {
        if (ops.some((op) => ["update", "insert", "upsert", "delete"].includes(op))) backend.writes.push([name, ...ops]);
        return Promise.resolve(backend.answer(name, ops)).then(done);
      },
    };
    for (const op of ["select", "eq", "neq", "in", "or", "not", "order", "limit", "maybeSingle", "update", "insert", "upsert", "delete"]) {
      chain[op] = () => {
        ops.push(op);
        return chain;
      };
    }
    return chain;
  };
  return { supabase: { from: call, rpc: call } };
});
vi.mock("sonner", () => ({
  toast: { error: (text: string) => toasts.errors.push(text), success: (text: string) => toasts.successes.push(text) },
}));

const { WidgetRenderer } = await import("../WidgetRenderer");

const failing = (): Answer => ({ data: null, error: { message: "connection reset" } });

afterEach(() => {
  backend.writes = [];
  toasts.errors = [];
  toasts.successes = [];
});

describe("a widget whose read fails", () => {
  it.each([
    "coverage-tracker",
    "shot-completion",
    "production-countdown",
    "production-calendar",
    "crew-confirmation",
    "tasks",
    "key-contacts",
    "location-block",
  ])("%s shows the failure with a retry, not its empty state", async (type) => {
    backend.answer = failing;
    renderWithClient(<WidgetRenderer widgetType={type} projectId="p1" size="wide" />);
    await screen.findByText("Failed to load data");
    expect(screen.getByRole("button", { name: "Retry" })).toBeInTheDocument();
  });
});

describe("writes the backend turns down", () => {
  const pendingRow = { id: "c1", name: "Ben Okafor", role: "gaffer", created_at: null };

  it("keeps a crew member pending and says so when the change reaches no row", async () => {
    // A viewer's update is filtered out by the row policies: no error, no row.
    backend.answer = (name, ops) => ({ data: name === "project_crew" && !ops.includes("update") ? [pendingRow] : [], error: null });
    renderWithClient(<WidgetRenderer widgetType="pending-crew" projectId="p1" />);
    await userEvent.click(await screen.findByRole("button", { name: "Confirm Ben Okafor" }));
    await waitFor(() => expect(toasts.errors).toEqual(["Could not update crew status"]));
    expect(toasts.successes).toEqual([]);
    expect(backend.writes).toEqual([["project_crew", "update", "eq", "eq", "select"]]);
    expect(screen.getByText("Ben Okafor")).toBeInTheDocument();
  });

  it("reports a task that could not be added and keeps the typed title", async () => {
    backend.answer = (_name, ops) => (ops.includes("insert") ? failing() : { data: [], error: null });
    renderWithClient(<WidgetRenderer widgetType="tasks" projectId="p1" size="wide" />);
    await userEvent.type(await screen.findByRole("textbox", { name: "Add task…" }), "Book the ferry");
    await userEvent.click(screen.getByRole("button", { name: "Add task" }));
    await waitFor(() => expect(toasts.errors).toEqual(["Could not save the task"]));
    expect(screen.getByRole("textbox", { name: "Add task…" })).toHaveValue("Book the ferry");
  });
});
