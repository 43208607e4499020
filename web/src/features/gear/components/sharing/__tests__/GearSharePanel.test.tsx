import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, renderHook, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { fakeShareBackend } from "@/features/collaboration/share/__tests__/fakeShareBackend";
import { installLayoutShims } from "@/test/viewport";

import { useGearShares } from "../../../data/sharing/useGearShares";
import { gearOwnerOptions, gearShareUrl } from "../../../model/sharing/gearShare";
import { GearSharePanel } from "../GearSharePanel";

// The page's client is the in-memory backend of the running test.
const current = vi.hoisted(() => ({ backend: null as unknown as ReturnType<typeof fakeShareBackend> }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: new Proxy({}, { get: (_target, key) => (current.backend.client as unknown as Record<PropertyKey, unknown>)[key] }),
}));
vi.mock("@/lib/analytics/analytics", () => ({ trackEvent: () => undefined }));

const wrapperWith = (client: QueryClient) =>
  function Wrapper({ children }: { children: ReactNode }) {
    return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  };

function renderPanel(links: Record<string, unknown>[] = []) {
  current.backend = fakeShareBackend({ tables: { gear_shares: links }, userId: "u1" });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const owners = gearOwnerOptions([{ ownership: "North Rentals" }, { ownership: null }]);
  render(
    <QueryClientProvider client={client}>
      <Toaster />
      <GearSharePanel projectId="p1" categoryOptions={["camera", "lighting"]} ownerOptions={owners} />
    </QueryClientProvider>,
  );
  return { user: userEvent.setup(), backend: current.backend };
}

beforeEach(() => {
  installLayoutShims();
  Element.prototype.setPointerCapture ??= () => undefined;
});

describe("GearSharePanel", () => {
  it("ticks every owner, Unassigned too, for a custom selection and stores the empty text for it", async () => {
    const { user, backend } = renderPanel();
    await user.selectOptions(screen.getByRole("combobox", { name: "Owners to include" }), "custom");
    const owners = screen.getByRole("list", { name: "Owners to include" });
    expect(within(owners).getByRole("checkbox", { name: "Unassigned" })).toBeChecked();
    await user.click(within(owners).getByRole("checkbox", { name: "North Rentals" }));
    await user.click(screen.getByRole("button", { name: "Create" }));

    expect(await screen.findByText("All departments · 1 owner", { exact: false })).toBeInTheDocument();
    expect(backend.tables.gear_shares).toEqual([expect.objectContaining({ label: null, filter_departments: [], filter_owners: [""] })]);
    expect(backend.rpcCalls).toContainEqual({ name: "refresh_gear_share", args: { p_token: "token-1", p_log: false } });
    expect(screen.getByRole("combobox", { name: "Owners to include" })).toHaveValue("all");
  });

  it("refuses a custom selection with no department ticked", async () => {
    const { user, backend } = renderPanel();
    await user.selectOptions(screen.getByRole("combobox", { name: "Departments to include" }), "custom");
    const departments = screen.getByRole("list", { name: "Departments to include" });
    for (const name of ["Camera", "Lighting"]) await user.click(within(departments).getByRole("checkbox", { name }));
    await user.click(screen.getByRole("button", { name: "Create" }));
    expect(await screen.findByText("Select at least one department to share")).toBeInTheDocument();
    expect(backend.writes).toEqual([]);
  });

  it("says a revoked link is revoked, not updated", async () => {
    const { user, backend } = renderPanel([
      { id: "s1", project_id: "p1", token: "tok-1", label: "Rental house", is_active: true, created_at: "2031-01-01T00:00:00Z" },
    ]);
    await user.click(await screen.findByRole("button", { name: "Revoke link" }));
    expect(await screen.findByText("Share link revoked")).toBeInTheDocument();
    expect(screen.queryByText("Share link updated")).not.toBeInTheDocument();
    expect(backend.tables.gear_shares?.[0]).toMatchObject({ is_active: false });
  });
});

describe("the gear page's quick link", () => {
  const renderShares = (links: Record<string, unknown>[]) => {
    current.backend = fakeShareBackend({ tables: { gear_shares: links }, userId: "u1" });
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    return { ...renderHook(() => useGearShares("p1"), { wrapper: wrapperWith(client) }), backend: current.backend };
  };

  it("gives the newest active link and makes none", async () => {
    const { result, backend } = renderShares([
      { id: "s1", project_id: "p1", token: "old", is_active: true, created_at: "2031-01-01T00:00:00Z" },
      { id: "s2", project_id: "p1", token: "revoked", is_active: false, created_at: "2031-01-03T00:00:00Z" },
      { id: "s3", project_id: "p1", token: "new", is_active: true, created_at: "2031-01-02T00:00:00Z" },
    ]);
    await waitFor(() => expect(result.current.shares).toHaveLength(3));
    await expect(result.current.getShareLinkUrl()).resolves.toBe(gearShareUrl("new"));
    expect(backend.writes).toEqual([]);
  });

  it("makes one link of all gear when there is none, however often it is asked at once", async () => {
    const { result, backend } = renderShares([]);
    let urls: string[] = [];
    await act(async () => {
      urls = await Promise.all([result.current.getShareLinkUrl(), result.current.getShareLinkUrl()]);
    });
    expect(urls).toEqual([gearShareUrl("token-1"), gearShareUrl("token-1")]);
    expect(backend.tables.gear_shares).toEqual([expect.objectContaining({ label: null, filter_departments: [], filter_owners: [] })]);
  });
});
