import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { pinnedBeatBoardKey, beatBoardDocumentsKey, useScriptBeats } from "../useScriptBeats";
import { scriptStashKey, useScriptStash } from "../useScriptStash";

const refused = { data: null, error: { message: "permission denied" } };
// Every write the backend is asked for is refused.
const write = () => Promise.resolve(refused);
const chain = { eq: write, select: write };
vi.mock("@/lib/backend/supabase", () => ({
  supabase: { from: () => ({ delete: () => ({ eq: () => chain }), insert: write, update: () => chain }) },
}));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "me" } }) }));

const item = { id: "i1", title: "Snippet 1", content: "Text", created_at: "2026-01-01T00:00:00Z", user_id: "me" };

function wrapper(client: QueryClient) {
  return ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

function seeded() {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  client.setQueryData(scriptStashKey("s1"), [item]);
  client.setQueryData(beatBoardDocumentsKey("p1"), [{ id: "b1", title: "Act One", beats: [] }]);
  client.setQueryData(pinnedBeatBoardKey("p1"), null);
  return client;
}

const titles = () => getToasts().map((toast) => toast.title);

beforeEach(() => act(() => dismissToast()));

describe("failures of the stash and the pinned board", () => {
  it("puts a deleted stash item back and says the delete failed", async () => {
    const client = seeded();
    const { result } = renderHook(() => useScriptStash("s1"), { wrapper: wrapper(client) });
    act(() => result.current.deleteItem("i1"));
    await waitFor(() => expect(titles()).toEqual(["Could not delete the snippet"]));
    expect(client.getQueryData(scriptStashKey("s1"))).toEqual([item]);
  });

  it("says a pin failed", async () => {
    const { result } = renderHook(() => useScriptBeats("p1"), { wrapper: wrapper(seeded()) });
    act(() => result.current.pinBoard("b1"));
    await waitFor(() => expect(titles()).toEqual(["Could not change the pinned board"]));
    expect(result.current.pinnedId).toBeNull();
  });
});
