import { FunctionsHttpError } from "@supabase/supabase-js";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { useAdminUserDetail } from "../useAdminUserDetail";

const backend = vi.hoisted(() => ({
  reply: (_body: { action: string }): { data: unknown; error: unknown } => ({ data: null, error: null }),
}));
const toasts = vi.hoisted(() => ({ error: vi.fn(), success: vi.fn() }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: { functions: { invoke: async (_name: string, options: { body: { action: string } }) => backend.reply(options.body) } },
}));
vi.mock("sonner", () => ({ toast: toasts }));

function wrapper({ children }: { children: ReactNode }) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false }, mutations: { retry: false } } });
  return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

const answering = (failure: { data: unknown; error: unknown }) => (body: { action: string }) =>
  body.action === "get_user_detail" ? { data: { profile: { is_test_account: false } }, error: null } : failure;

beforeEach(() => {
  toasts.error.mockReset();
});

describe("useAdminUserDetail failure toasts", () => {
  it.each<[string, { data: unknown; error: unknown }, string]>([
    ["an answer whose error is an object", { data: { error: { code: "E1" } }, error: null }, "Something went wrong. Please try again."],
    [
      "a JSON refusal without an error text",
      { data: null, error: new FunctionsHttpError(new Response("{}", { status: 500 })) },
      "Edge Function returned a non-2xx status code",
    ],
    ["an answer naming its error", { data: { error: "Account is locked" }, error: null }, "Account is locked"],
  ])("%s is described as %j", async (_case, failure, description) => {
    backend.reply = answering(failure);
    const { result } = renderHook(() => useAdminUserDetail("u1"), { wrapper });
    result.current.setExcluded.mutate(true);
    await waitFor(() => expect(toasts.error).toHaveBeenCalled(), { timeout: 5000 });
    expect(toasts.error).toHaveBeenCalledWith("Failed to update metrics exclusion", { description });
  });
});
