import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, renderHook, screen, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { fakeShareBackend } from "@/features/collaboration/share/__tests__/fakeShareBackend";
import { installLayoutShims } from "@/test/viewport";

import { FIRST_COPY_FAILED_TEXT, usePeopleShares } from "../../data/usePeopleShares";
import { peopleShareUrl } from "../../model/peopleShare";
import { PeopleSharePanel } from "../PeopleSharePanel";

// The page's client is the in-memory backend of the running test.
const current = vi.hoisted(() => ({ backend: null as unknown as ReturnType<typeof fakeShareBackend> }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: new Proxy({}, { get: (_target, key) => (current.backend.client as unknown as Record<PropertyKey, unknown>)[key] }),
}));
vi.mock("@/lib/analytics/analytics", () => ({ trackEvent: () => undefined }));

const activeLink = {
  id: "share-1",
  project_id: "p1",
  label: null,
  filter_include: "cast",
  token: "tok-1",
  is_active: true,
  shared_at: null,
  created_at: "2031-01-02T00:00:00Z",
  created_by: "u1",
  revoked_at: null,
};

function renderPanel(links: Record<string, unknown>[] = []) {
  current.backend = fakeShareBackend({ tables: { people_shares: links }, userId: "u1" });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <Toaster />
      <PeopleSharePanel projectId="p1" />
    </QueryClientProvider>,
  );
  return { user: userEvent.setup(), backend: current.backend };
}

const toastTexts = () => [...document.querySelectorAll("[data-sonner-toast]")].map((toast) => toast.textContent ?? "");

beforeEach(() => {
  installLayoutShims();
  Element.prototype.setPointerCapture ??= () => undefined;
});

describe("PeopleSharePanel", () => {
  it("makes a link of the chosen people, takes its first copy unrecorded and starts the next from everybody", async () => {
    const { user, backend } = renderPanel();
    const scope = screen.getByRole("combobox", { name: "People to include" });
    expect(scope).toHaveValue("all");
    await user.selectOptions(scope, "crew");
    await user.click(screen.getByRole("button", { name: "Create" }));

    expect(await screen.findByText("Untitled link")).toBeInTheDocument();
    expect(screen.getByText("Crew only", { selector: "span" })).toBeInTheDocument();
    expect(backend.tables.people_shares).toEqual([expect.objectContaining({ project_id: "p1", label: null, filter_include: "crew" })]);
    expect(backend.rpcCalls).toContainEqual({ name: "refresh_people_share", args: { p_token: "token-1", p_log: false } });
    expect(scope).toHaveValue("all");
    // The hook's notice and the panel's are one: the later text replaces the earlier.
    await waitFor(() => {
      expect(toastTexts()).toHaveLength(1);
      expect(toastTexts()[0]).toContain("Share link created and copied to clipboard");
    });
  });

  it("says so when the new link's first copy could not be taken", async () => {
    const { user, backend } = renderPanel();
    const client = backend.client as unknown as { rpc: (name: string) => Promise<unknown> };
    client.rpc = async () => ({ data: null, error: { message: "the copy failed" } });
    await user.click(screen.getByRole("button", { name: "Create" }));
    expect(await screen.findByText(FIRST_COPY_FAILED_TEXT)).toBeInTheDocument();
    expect(backend.tables.people_shares).toHaveLength(1);
  });

  it("updates a link by its token and revokes it for good", async () => {
    const { user, backend } = renderPanel([activeLink]);
    expect(await screen.findByText("Cast only", { selector: "span" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Update link to latest" }));
    expect(await screen.findByText("Share link updated")).toBeInTheDocument();
    expect(backend.rpcCalls).toContainEqual({ name: "refresh_people_share", args: { p_token: "tok-1" } });

    await user.click(screen.getByRole("button", { name: "Revoke link" }));
    expect(await screen.findByText("Revoked")).toBeInTheDocument();
    expect(await screen.findByText("Share link revoked")).toBeInTheDocument();
    expect(backend.tables.people_shares?.[0]).toMatchObject({ is_active: false });
  });
});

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
