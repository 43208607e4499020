import { act, render, screen } from "@testing-library/react";
import { useEffect } from "react";
import { expect, it } from "vitest";

import { SharePopoverProvider, useSharePopover } from "@/features/collaboration/share/components/SharePopoverHost";
import { ShareActionsProvider, useShareActions, type ShareActions } from "@/features/collaboration/share/shareActions";
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { announceShortcutAction } from "@/lib/shortcuts/shortcutAction";
import { useExportMenuAction } from "../useExportMenuAction";

function Page({ actions, sharing }: { actions: ShareActions; sharing: boolean }) {
  const { setActions, setShareScopeActive } = useShareActions();
  useEffect(() => {
    setActions(actions);
    setShareScopeActive(sharing);
  }, [actions, sharing, setActions, setShareScopeActive]);
  useExportMenuAction();
  const popover = useSharePopover();
  return <output>{popover.open ? `open on ${popover.tab} beside ${popover.anchor}` : "closed"}</output>;
}

const exporting: ShareActions = { exportPdfInline: () => undefined };

it.each<[string, ShareActions, boolean, string]>([
  ["a page that offers an export opens the Export tab", exporting, true, "open on export beside share"],
  ["a page with export formats opens it too", { exportFormats: [{ id: "pdf", label: "PDF" }] }, true, "open on export beside share"],
  ["a page without an export leaves it closed", { getShareLinkUrl: async () => "x" }, true, "closed"],
  ["a page whose Share button is hidden leaves it closed", exporting, false, "closed"],
])("%s", (_case, actions, sharing, shown) => {
  render(
    <ShareActionsProvider>
      <SharePopoverProvider>
        <Page actions={actions} sharing={sharing} />
      </SharePopoverProvider>
    </ShareActionsProvider>,
  );
  act(() => dispatchMenuAction("export-pdf"));
  expect(screen.getByRole("status")).toHaveTextContent(shown);
});

// The menu shows Alt+Shift+S beside the item; the key, announced as the shortcut's action, opens
// the same tab on every page that exports.
it("the shortcut of the menu item opens the Export tab too", () => {
  render(
    <ShareActionsProvider>
      <SharePopoverProvider>
        <Page actions={exporting} sharing />
      </SharePopoverProvider>
    </ShareActionsProvider>,
  );
  act(() => announceShortcutAction("export-pdf"));
  expect(screen.getByRole("status")).toHaveTextContent("open on export beside share");
});
