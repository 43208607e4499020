import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/sonner";
import { fakeShareBackend } from "@/features/collaboration/share/__tests__/fakeShareBackend";
import { installLayoutShims } from "@/test/viewport";

import { FIRST_COPY_FAILED_TEXT } from "../../data/usePeopleShares";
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
