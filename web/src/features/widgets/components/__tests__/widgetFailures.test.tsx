import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { FakeAnswer } from "@/test/fakeQueryChain";
import { renderWithClient } from "@/test/renderWithClient";

const fake = vi.hoisted(() => ({ current: undefined as unknown as ReturnType<typeof import("@/test/fakeQueryChain").fakeQueryChain> }));
const toasts = vi.hoisted(() => ({ errors: [] as string[], successes: [] as string[] }));

vi.mock("@/lib/backend/supabase", async () => {
  const { fakeQueryChain } = await import("@/test/fakeQueryChain");
  fake.current = fakeQueryChain();
  return { supabase: fake.current.client };
});
vi.mock("sonner", () => ({
  toast: { error: (text: string) => toasts.errors.push(text), success: (text: string) => toasts.successes.push(text) },
}));

const { WidgetRenderer } = await import("../WidgetRenderer");

const backend = fake.current.state;
const failing = (): FakeAnswer => ({ data: null, error: { message: "connection reset" } });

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

  it("reports a key contact that could not be removed and keeps it listed", async () => {
    const contact = { id: "k1", name: "Lee Ray", role: "producer", email: null, phone: "+1 555", source_crew_id: null, created_at: "" };
    backend.answer = (name, ops) => ({ data: name === "project_contacts" && !ops.includes("delete") ? [contact] : [], error: null });
    renderWithClient(<WidgetRenderer widgetType="key-contacts" projectId="p1" isEditMode />);
    await userEvent.click(await screen.findByRole("button", { name: "Remove contact" }));
    await waitFor(() => expect(toasts.errors).toEqual(["Could not remove the contact"]));
    expect(screen.getByText("Lee Ray")).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Call Lee Ray" })).toHaveAttribute("href", "tel:+1 555");
  });
});
