import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect } from "react";
import { beforeEach, describe, expect, it } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { installLayoutShims } from "@/test/viewport";
import { ShareButton } from "../components/ShareButton";
import { PopoverAnchor } from "@/components/primitives/Popover";
import { SharePopoverProvider, useSharePopover } from "../components/SharePopoverHost";
import { SharePopoverPanel } from "../components/SharePopoverPanel";
import { ShareActionsProvider, useShareActions, type ShareActions } from "../shareActions";

// A page that offers these actions, and a second opener with a popover beside it (as the team
// avatar stack has).
function Page({ actions }: { actions: ShareActions }) {
  const { setActions } = useShareActions();
  const { openAt } = useSharePopover();
  useEffect(() => setActions(actions), [actions, setActions]);
  return (
    <SharePopoverPanel anchor="team" openingTab="collaborators">
      <PopoverAnchor asChild>
        <button type="button" onClick={() => openAt("collaborators", "team")}>
          Team
        </button>
      </PopoverAnchor>
    </SharePopoverPanel>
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

  it("opens beside a second opener too, one popover at a time", async () => {
    const user = renderBar({ getShareLinkUrl: async () => "https://app.test/p" });
    await user.click(screen.getByRole("button", { name: "Team" }));
    const [beside] = await screen.findAllByRole("dialog");
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
    await user.click(within(beside!).getByRole("button", { name: "Close" }));
    await user.click(screen.getByRole("button", { name: "Share" }));
    const dialogs = await screen.findAllByRole("dialog");
    expect(dialogs).toHaveLength(1);
    expect(within(dialogs[0]!).getByRole("tab", { name: "Share Links" })).toHaveAttribute("aria-selected", "true");
  });
});
