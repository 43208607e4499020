import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect, type ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { ShellScopeProvider } from "@/components/primitives/layouts/ShellScope";
import { ShareActionsProvider, useShareActions, type ShareActions } from "@/features/collaboration/share/shareActions";
import { deferred } from "@/test/deferred";
import { installLayoutShims } from "@/test/viewport";
import { ExportPdfPopover } from "../ExportPdfPopover";

// The user's stored preference object, and every merge patch written to it.
const backend = vi.hoisted(() => ({
  preferences: {} as Record<string, unknown>,
  read: null as Promise<void> | null,
  patches: [] as unknown[],
  failMerge: false,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({
        eq: () => ({
          maybeSingle: async () => {
            await backend.read;
            return { data: { shotlist_toolbar_config: backend.preferences }, error: null };
          },
        }),
      }),
    }),
    rpc: async (_name: string, args: { p_patch: Record<string, unknown> }) => {
      backend.patches.push(args.p_patch);
      if (backend.failMerge) return { data: null, error: { message: "offline" } };
      return { data: { ...backend.preferences, ...args.p_patch }, error: null };
    },
  },
}));

function Registered({ actions, children }: { actions: ShareActions; children: ReactNode }) {
  const { setActions } = useShareActions();
  useEffect(() => setActions(actions), [actions, setActions]);
  return children;
}

function renderPanel(actions: ShareActions) {
  const closePopover = vi.fn();
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <ShellScopeProvider value={{ mode: "project", projectId: "p1" }}>
        <ShareActionsProvider>
          <Registered actions={actions}>
            <ExportPdfPopover active closePopover={closePopover} />
          </Registered>
        </ShareActionsProvider>
      </ShellScopeProvider>
    </QueryClientProvider>,
  );
  return { closePopover, client };
}

const selected = (group: string) => screen.getByRole("tablist", { name: group }).querySelector("[aria-selected=true]")?.textContent?.trim();

const schedule = (exportPdfInline: ShareActions["exportPdfInline"]): ShareActions => ({
  exportPdfInline,
  exportPrefsKey: "schedule",
  defaultExportOptions: { orientation: "landscape", detailLevel: "compact", pageSize: "letter" },
  exportFormat: { pageSize: true, orientation: true },
});

beforeEach(() => {
  installLayoutShims();
  backend.preferences = {};
  backend.read = null;
  backend.patches = [];
  backend.failMerge = false;
});

afterEach(() => vi.restoreAllMocks());

describe("ExportPdfPopover", () => {
  it("opens on the page's defaults with the project's last page size and exports with them", async () => {
    backend.preferences = { pdfExportPrefs: { lastPageSize: "letter", pageSizeByProject: { p1: "a4" } } };
    const exportPdf = vi.fn(async () => undefined);
    const { closePopover } = renderPanel(schedule(exportPdf));

    expect(screen.getByText("EXPORT OPTIONS")).toBeInTheDocument();
    await waitFor(() => expect(selected("Page size")).toBe("A4"));
    expect(selected("Orientation")).toBe("Landscape");

    await userEvent.click(screen.getByRole("button", { name: "Export PDF" }));
    await waitFor(() => expect(closePopover).toHaveBeenCalledOnce());
    expect(exportPdf).toHaveBeenCalledWith({ orientation: "landscape", detailLevel: "compact", pageSize: "a4" });
  });

  it("remembers a changed option at once, keeping the kind's entry to what it remembers", async () => {
    renderPanel(schedule(vi.fn()));
    await waitFor(() => expect(selected("Orientation")).toBe("Landscape"));
    await userEvent.click(screen.getByRole("tab", { name: "Portrait" }));
    expect(selected("Orientation")).toBe("Portrait");
    await waitFor(() =>
      expect(backend.patches).toEqual([
        {
          pdfExportPrefs: {
            schedule: { orientation: "portrait", detailLevel: "compact" },
            lastPageSize: "letter",
            pageSizeByProject: { p1: "letter" },
          },
        },
      ]),
    );
  });

  it("takes remembered options that arrive after it opened, unless the user changed something first", async () => {
    const stored = deferred<void>();
    backend.read = stored.promise;
    backend.preferences = { pdfExportPrefs: { schedule: { orientation: "portrait" } } };
    renderPanel(schedule(vi.fn()));
    expect(selected("Orientation")).toBe("Landscape");
    stored.resolve();
    await waitFor(() => expect(selected("Orientation")).toBe("Portrait"));
  });

  it("is busy while the export runs and stays open when it fails", async () => {
    const running = deferred<void>();
    const { closePopover } = renderPanel(schedule(() => running.promise));
    vi.spyOn(console, "error").mockImplementation(() => {});
    await userEvent.click(screen.getByRole("button", { name: "Export PDF" }));
    const busy = screen.getByRole("button", { name: "Generating…" });
    expect(busy).toBeDisabled();
    running.reject(new Error("render failed"));
    await waitFor(() => expect(screen.getByRole("button", { name: "Export PDF" })).toBeEnabled());
    expect(closePopover).not.toHaveBeenCalled();
  });

  it("exports a chosen format through the page and names the button for it", async () => {
    const onExportFormat = vi.fn(async () => undefined);
    const { closePopover } = renderPanel({
      exportFormats: [
        { id: "pdf", label: "PDF" },
        { id: "csv", label: "CSV" },
      ],
      onExportFormat,
      hideOrientation: true,
    });
    expect(screen.queryByRole("tablist", { name: "Orientation" })).not.toBeInTheDocument();
    expect(screen.queryByRole("tablist", { name: "Page size" })).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Export PDF" })).toBeInTheDocument();

    await userEvent.click(screen.getByRole("combobox", { name: "Format" }));
    await userEvent.click(await screen.findByRole("option", { name: "CSV" }));
    await userEvent.click(screen.getByRole("button", { name: "Export" }));
    await waitFor(() => expect(closePopover).toHaveBeenCalledOnce());
    expect(onExportFormat).toHaveBeenCalledWith("csv");
  });

  it("gives the page's own controls the options and a way to change them", async () => {
    const exportPdf = vi.fn(async () => undefined);
    renderPanel({
      ...schedule(exportPdf),
      exportHeaderLabel: "SCHEDULE",
      exportLabel: "Export schedule",
      renderExportFilters: ({ options, setOption }) => (
        <button type="button" onClick={() => setOption("detailLevel", "full")}>
          Detail: {String(options.detailLevel)}
        </button>
      ),
    });
    expect(screen.getByText("SCHEDULE")).toBeInTheDocument();
    await userEvent.click(await screen.findByRole("button", { name: "Detail: compact" }));
    await userEvent.click(screen.getByRole("button", { name: "Export schedule" }));
    await waitFor(() => expect(exportPdf).toHaveBeenCalledWith(expect.objectContaining({ detailLevel: "full" })));
  });
});

describe("remembered options", () => {
  it("restores the cached options when a write fails", async () => {
    backend.failMerge = true;
    const { client } = renderPanel(schedule(vi.fn()));
    await waitFor(() => expect(client.getQueryData(["pdf-export-prefs", "user-1"])).toEqual({}));
    // The read that follows the write never answers, so the cache shows what the failure left.
    backend.read = new Promise(() => {});
    await userEvent.click(screen.getByRole("tab", { name: "Portrait" }));
    await waitFor(() => expect(backend.patches).toHaveLength(1));
    await waitFor(() => expect(client.getQueryData(["pdf-export-prefs", "user-1"])).toEqual({}));
  });
});
