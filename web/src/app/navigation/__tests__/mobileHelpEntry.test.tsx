import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { MarklyProvider, useMarkly } from "@/features/collaboration/assistant/components/MarklyProvider";
import type { NudgeOutcome } from "@/features/collaboration/assistant/components/useAssistantNudge";
import { MobileHelpEntry } from "../MobileHelpEntry";

function Probe({ onOutcome }: { onOutcome: (outcome: NudgeOutcome) => void }) {
  const { raiseNudge, hasNudgeHost, panelOpen, closePanel } = useMarkly();
  const nudge = { id: "shotlist-dead_clicks-1", surface: "shotlist", trigger: "dead_clicks", copy: "Need a hand with shot lists?" };
  return (
    <>
      <button onClick={() => raiseNudge({ ...nudge, onOutcome })}>Raise offer</button>
      <button onClick={closePanel}>Close panel</button>
      <output data-testid="markly">{`host=${hasNudgeHost} panel=${panelOpen}`}</output>
    </>
  );
}

describe("MobileHelpEntry", () => {
  it("opens the assistant, shows its state, and hosts the help offers below itself on the phone header", async () => {
    const outcomes: NudgeOutcome[] = [];
    render(
      <TooltipProvider>
        <MarklyProvider>
          <MobileHelpEntry />
          <Probe onOutcome={vi.fn((outcome: NudgeOutcome) => outcomes.push(outcome))} />
        </MarklyProvider>
      </TooltipProvider>,
    );
    const state = screen.getByTestId("markly");
    expect(state.textContent).toBe("host=true panel=false");

    await userEvent.click(screen.getByRole("button", { name: "Get help" }));
    expect(state.textContent).toBe("host=true panel=true");
    await userEvent.click(screen.getByRole("button", { name: "Close panel" }));

    const entryState = () => screen.getByRole("button", { name: "Get help" }).querySelector("[data-assistant-presence]");
    expect(entryState()).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Raise offer" }));
    // While an offer shows, the entry wears Markly's mark instead of its own icon.
    expect(entryState()?.getAttribute("data-assistant-presence")).toBe("nudge");
    const bubble = screen.getByTestId("rk-assistant-bubble");
    expect(bubble.textContent).toContain("Need a hand with shot lists?");
    // Hung from the right edge under the entry, not beside a sidebar.
    expect(bubble.style.right).toBe("12px");
    expect(bubble.style.left).toBe("");
    await userEvent.click(screen.getByRole("button", { name: "Ask Markly for help with this page" }));
    expect(outcomes).toEqual(["opened"]);
    expect(state.textContent).toBe("host=true panel=true");
  });
});
