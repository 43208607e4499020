import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect } from "react";
import { beforeEach, describe, expect, it } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { installLayoutShims } from "@/test/viewport";
import { ShareButton } from "../components/ShareButton";
import { SharePopoverProvider } from "../components/SharePopoverHost";
import { ShareActionsProvider, useShareActions, type ShareActions } from "../shareActions";

// A page that offers these actions, and another opener that asks for the collaborators tab.
function Page({ actions }: { actions: ShareActions }) {
  const { setActions, openCollaborators } = useShareActions();
  useEffect(() => setActions(actions), [actions, setActions]);
  return (
    <button type="button" onClick={openCollaborators}>
      Team
    </button>
  );
}

function renderBar(actions: ShareActions) {
  const user = userEvent.setup();
  render(
    <TooltipProvider>
      <ShareActionsProvider>
        <SharePopoverProvider>
          <Page actions={actions} />
          <ShareButton />
        </SharePopoverProvider>
      </ShareActionsProvider>
    </TooltipProvider>,
  );
  return user;
}

beforeEach(() => installLayoutShims());

describe("ShareButton", () => {
  it("opens on the first offered tab when export is not offered", async () => {
    const user = renderBar({ getShareLinkUrl: async () => "https://app.test/p" });
    await user.click(screen.getByRole("button", { name: "Share" }));
    const popover = await screen.findByRole("dialog");
    expect(within(popover).getByRole("tab", { name: "Share Links" })).toHaveAttribute("aria-selected", "true");
    expect(within(popover).getByRole("button", { name: "Copy public link" })).toBeInTheDocument();
  });

  it("says so when the page has nothing to share, and Close closes it", async () => {
    const user = renderBar({});
    await user.click(screen.getByRole("button", { name: "Share" }));
    const popover = await screen.findByRole("dialog");
    expect(within(popover).getByText("Nothing to share on this page.")).toBeInTheDocument();
    await user.click(within(popover).getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });

  it("opens from a second opener too", async () => {
    const user = renderBar({ getShareLinkUrl: async () => "https://app.test/p" });
    await user.click(screen.getByRole("button", { name: "Team" }));
    expect(await screen.findByRole("dialog")).toBeInTheDocument();
  });
});
