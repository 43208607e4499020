import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { fakeShareBackend } from "@/features/collaboration/share/__tests__/fakeShareBackend";

import { peopleShareUrl } from "../../model/peopleShare";
import { usePeopleShares } from "../usePeopleShares";

// The page's client is the in-memory backend of the running test.
const current = vi.hoisted(() => ({ backend: null as unknown as ReturnType<typeof fakeShareBackend> }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: new Proxy({}, { get: (_target, key) => (current.backend.client as unknown as Record<PropertyKey, unknown>)[key] }),
}));
vi.mock("@/lib/analytics/analytics", () => ({ trackEvent: () => undefined }));

function renderShares(links: Record<string, unknown>[]) {
  current.backend = fakeShareBackend({ tables: { people_shares: links }, userId: "u1" });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return { ...renderHook(() => usePeopleShares("p1"), { wrapper }), backend: current.backend };
}

describe("the people page's quick link", () => {
  it("makes one link for everybody when there is none, however often it is asked at once", async () => {
    const { result, backend } = renderShares([]);
    let urls: string[] = [];
    await act(async () => {
      urls = await Promise.all([result.current.getShareLinkUrl(), result.current.getShareLinkUrl()]);
    });
    expect(urls).toEqual([peopleShareUrl("token-1"), peopleShareUrl("token-1")]);
    expect(backend.tables.people_shares).toEqual([expect.objectContaining({ label: null, filter_include: "all" })]);
  });

  it("gives the newest active link and makes none", async () => {
    const { result, backend } = renderShares([
      { id: "s1", project_id: "p1", token: "old", is_active: true, created_at: "2031-01-01T00:00:00Z" },
      { id: "s2", project_id: "p1", token: "revoked", is_active: false, created_at: "2031-01-03T00:00:00Z" },
      { id: "s3", project_id: "p1", token: "new", is_active: true, created_at: "2031-01-02T00:00:00Z" },
    ]);
    await waitFor(() => expect(result.current.shares).toHaveLength(3));
    await expect(result.current.getShareLinkUrl()).resolves.toBe(peopleShareUrl("new"));
    expect(backend.writes).toEqual([]);
  });
});
