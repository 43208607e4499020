import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { scenesKey, shotsKey, type Shot } from "../shotlistRows";
import { useRenumberShots } from "../useRenumberShots";

const backend = vi.hoisted(() => ({ rpc: vi.fn() }));

vi.mock("@/lib/backend/supabase", () => ({ supabase: { rpc: backend.rpc } }));
vi.mock("@/features/projects/data/ProjectsProvider", () => ({ useProjects: () => ({ refetchProjects: vi.fn() }) }));
vi.mock("sonner", () => ({ toast: { loading: vi.fn(), error: vi.fn(), success: vi.fn() } }));

const shot = (id: string, position: number, shotNumber: string) =>
  ({ id, shotlist_scene_id: "s1", position, shot_number: shotNumber }) as Shot;

function setup() {
  const client = new QueryClient();
  client.setQueryData(scenesKey("p1"), [{ id: "s1", position: 1 }]);
  client.setQueryData(shotsKey("p1", "v1"), [shot("a", 1, "1A"), shot("b", 2, "Insert")]);
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const hook = renderHook(() => useRenumberShots("p1", "v1", "usa"), { wrapper });
  const numbers = () => client.getQueryData<Shot[]>(shotsKey("p1", "v1"))?.map((row) => row.shot_number);
  return { hook, numbers };
}

describe("renumbering the shot list", () => {
  it.each([
    ["stored them", { data: 1, error: null }, ["1", "Insert"]],
    ["refused them", { data: null, error: { message: "permission denied" } }, ["1A", "Insert"]],
  ])("shows the new IDs before the backend answers; once it has %s the list shows %j", async (_case, answer, after) => {
    let reply: (value: unknown) => void = () => undefined;
    backend.rpc.mockImplementation(() => new Promise((resolve) => (reply = resolve)));
    const { hook, numbers } = setup();
    let done: Promise<void> = Promise.resolve();
    act(() => {
      done = hook.result.current.changeStyle("uk");
    });
    expect(numbers()).toEqual(["1", "Insert"]);
    await act(async () => {
      reply(answer);
      await done;
    });
    expect(numbers()).toEqual(after);
  });
});
