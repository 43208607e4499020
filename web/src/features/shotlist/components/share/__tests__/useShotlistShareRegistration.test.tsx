import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { ShellScopeProvider } from "@/components/primitives/layouts/ShellScope";
import { ShareActionsProvider } from "@/features/collaboration/share/shareActions";
import { ExportPdfPopover } from "@/features/hub/components/ExportPdfPopover";
import { installLayoutShims } from "@/test/viewport";
import { useShotlistShareRegistration, type ShotlistShareHandlers } from "../useShotlistShareRegistration";

// The user's stored preference object, and every merge patch written to it.
const backend = vi.hoisted(() => ({ preferences: {} as Record<string, unknown>, patches: [] as unknown[] }));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({
        eq: () => ({ maybeSingle: async () => ({ data: { shotlist_toolbar_config: backend.preferences }, error: null }) }),
      }),
    }),
    rpc: async (_name: string, args: { p_patch: Record<string, unknown> }) => {
      backend.patches.push(args.p_patch);
      return { data: { ...backend.preferences, ...args.p_patch }, error: null };
    },
  },
}));

// The combined export has its own tests; here it only takes its place in the panel.
vi.mock("@/features/hub/components/CombineExportSection", () => ({ CombineExportSection: () => null }));

const DEFAULTS = { orientation: "landscape", pageSize: "letter", filterMode: "all", layout: "table" };

function ShotListTopBar({ handlers }: { handlers: ShotlistShareHandlers }) {
  useShotlistShareRegistration("p1", false, handlers, DEFAULTS);
  return <ExportPdfPopover active closePopover={() => {}} />;
}

function renderExportPanel() {
  const exportPdf = vi.fn(async () => undefined);
  const handlers: ShotlistShareHandlers = { versionId: null, scenes: [], exportPdf, shareLinkUrl: async () => "" };
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <ShellScopeProvider value={{ mode: "project", projectId: "p1" }}>
        <ShareActionsProvider>
          <ShotListTopBar handlers={handlers} />
        </ShareActionsProvider>
      </ShellScopeProvider>
    </QueryClientProvider>,
  );
  return exportPdf;
}

const selected = (group: string) => screen.getByRole("tablist", { name: group }).querySelector("[aria-selected=true]")?.textContent?.trim();

beforeEach(() => {
  installLayoutShims();
  backend.preferences = {};
  backend.patches = [];
});

afterEach(() => vi.restoreAllMocks());

describe("the shot list's Export panel", () => {
  it("offers the page size and exports shot cards on A4", async () => {
    const exportPdf = renderExportPanel();
    await waitFor(() => expect(selected("Page size")).toBe("US Letter"));
    await userEvent.click(screen.getByRole("tab", { name: "A4" }));
    await userEvent.click(screen.getByRole("tab", { name: "Shot Cards" }));
    await userEvent.click(screen.getByRole("button", { name: "Export PDF" }));
    await waitFor(() => expect(exportPdf).toHaveBeenCalledWith(expect.objectContaining({ pageSize: "a4", layout: "storyboard" })));
  });

  it("remembers the page size but opens on the list layout again after a shot-card export", async () => {
    renderExportPanel();
    await waitFor(() => expect(selected("Export layout")).toBe("List"));
    await userEvent.click(screen.getByRole("tab", { name: "Shot Cards" }));
    await waitFor(() => expect(backend.patches).toHaveLength(1));
    expect(backend.patches[0]).toMatchObject({ pdfExportPrefs: { shotlist: { layout: "table" }, pageSizeByProject: { p1: "letter" } } });
  });
});
