import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect, type ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { ShellScopeProvider } from "@/components/primitives/layouts/ShellScope";
import { ShareActionsProvider, useShareActions, type ShareActions } from "@/features/collaboration/share/shareActions";
import { ExportPdfPopover } from "@/features/hub/components/ExportPdfPopover";
import { installLayoutShims } from "@/test/viewport";

import { readViewShareActions } from "../readViewShareActions";

// Signed out, so the popover reads no remembered options.
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: null }) }));
vi.mock("@/lib/backend/supabase", () => ({ supabase: {} }));

function Registered({ actions, children }: { actions: ShareActions; children: ReactNode }) {
  const { setActions } = useShareActions();
  useEffect(() => setActions(actions), [actions, setActions]);
  return children;
}

describe("the read view's Export tab", () => {
  it("names in its hint the button that opens the export dialog", async () => {
    installLayoutShims();
    const openExport = vi.fn();
    render(
      <QueryClientProvider client={new QueryClient()}>
        <ShellScopeProvider value={{ mode: "project", projectId: "p1" }}>
          <ShareActionsProvider>
            <Registered actions={readViewShareActions(openExport)}>
              <ExportPdfPopover active closePopover={() => undefined} />
            </Registered>
          </ShareActionsProvider>
        </ShellScopeProvider>
      </QueryClientProvider>,
    );

    const hint = await screen.findByText(/to open the full callsheet export options\./);
    expect(hint).toHaveTextContent("Click Export PDF to open the full callsheet export options.");
    const named = hint.querySelector("em")?.textContent ?? "";
    await userEvent.click(screen.getByRole("button", { name: named }));
    expect(openExport).toHaveBeenCalledOnce();
  });
});
