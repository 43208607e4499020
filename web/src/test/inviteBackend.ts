// A stand-in for the backend's invitation functions in page tests: each function answers what the
// test set for it, and every call is recorded.
import { vi } from "vitest";

export type Answer = { data: unknown; error: { message?: string } | null } | Error;

export const answers = new Map<string, Answer>();
export const workspaceNames = new Map<string, string>();

export const rpc = vi.fn(async (name: string, _args: { p_token: string }) => {
  const answer = answers.get(name) ?? { data: null, error: null };
  if (answer instanceof Error) throw answer;
  return answer;
});

export const supabase = {
  rpc,
  from: (table: string) => ({
    select: () => ({
      eq: (_column: string, id: string) => ({
        maybeSingle: async () =>
          table === "workspaces" && workspaceNames.has(id)
            ? { data: { name: workspaceNames.get(id) }, error: null }
            : { data: null, error: { message: "not found" } },
      }),
    }),
  }),
};

export function resetInviteBackend(): void {
  answers.clear();
  workspaceNames.clear();
  rpc.mockClear();
}

export function calledFunctions(): string[] {
  return rpc.mock.calls.map(([name]) => name);
}
