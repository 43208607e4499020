import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { scriptNotesKey } from "../../data/useScriptNotes";
import { NOTES_SAVE_DELAY_MS, NotesTab } from "../NotesTab";

const upsert = vi.fn();
vi.mock("@/lib/backend/supabase", () => ({
  supabase: { from: () => ({ upsert: (...args: unknown[]) => upsert(...args) }) },
}));

beforeEach(() => {
  act(() => dismissToast());
  vi.useFakeTimers();
  upsert.mockReset().mockResolvedValue({ error: null });
});
afterEach(() => vi.useRealTimers());

function renderNotes() {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  client.setQueryData(scriptNotesKey("s1"), "Stored");
  render(
    <QueryClientProvider client={client}>
      <NotesTab scriptId="s1" canEdit />
    </QueryClientProvider>,
  );
  return { client, field: screen.getByLabelText("Production Notes") as HTMLTextAreaElement };
}

describe("the notes tab", () => {
  it("saves once after the last keystroke and keeps what is typed when a refetch arrives", async () => {
    const { client, field } = renderNotes();
    expect(field.value).toBe("Stored");

    for (const text of ["Stored a", "Stored ab", "Stored abc"]) {
      fireEvent.change(field, { target: { value: text } });
      act(() => vi.advanceTimersByTime(NOTES_SAVE_DELAY_MS - 1));
    }
    expect(upsert).not.toHaveBeenCalled();
    act(() => client.setQueryData(scriptNotesKey("s1"), "Someone else's"));
    expect(field.value).toBe("Stored abc");

    await act(async () => vi.advanceTimersByTime(1));
    expect(upsert).toHaveBeenCalledTimes(1);
    expect(upsert.mock.calls[0]?.[0]).toMatchObject({ script_id: "s1", content: "Stored abc" });
    expect(upsert.mock.calls[0]?.[1]).toEqual({ onConflict: "script_id" });
  });

  it("says so when the note is not saved, and keeps the text", async () => {
    upsert.mockResolvedValue({ error: { message: "permission denied for table script_notes" } });
    const { field } = renderNotes();
    fireEvent.change(field, { target: { value: "Lost?" } });
    await act(async () => vi.advanceTimersByTime(NOTES_SAVE_DELAY_MS));
    expect(getToasts().map((toast) => [toast.title, toast.description])).toEqual([
      ["Notes not saved", "permission denied for table script_notes"],
    ]);
    expect(field.value).toBe("Lost?");
  });
});
