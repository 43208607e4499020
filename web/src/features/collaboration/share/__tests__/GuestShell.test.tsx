import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useEffect } from "react";
import { MemoryRouter } from "react-router-dom";
import { beforeEach, describe, expect, it } from "vitest";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { FrameTables } from "@/test/frameTables";
import { installLayoutShims } from "@/test/viewport";
import { GuestShell, useGuestShell } from "../components/GuestShell";

function GuestPage() {
  const { setDocTitle } = useGuestShell();
  useEffect(() => setDocTitle("Lighting plan"), [setDocTitle]);
  return <p>Canvas</p>;
}

function renderShell(withHelp: boolean) {
  render(
    <FrameTables>
      <TooltipProvider>
        <MemoryRouter>
          <GuestShell token="tok-1" renderHelp={withHelp ? (close) => <button onClick={close}>Help panel</button> : undefined}>
            <GuestPage />
          </GuestShell>
        </MemoryRouter>
      </TooltipProvider>
    </FrameTables>,
  );
}

beforeEach(() => {
  installLayoutShims();
  localStorage.clear();
});

describe("GuestShell", () => {
  it("frames the page with its title, the sign-up pill and the guest menu, without a sidebar toggle", async () => {
    renderShell(false);
    // The shell is a module of its own, loaded on first use: a busy machine takes seconds for it.
    expect(await screen.findByText("Lighting plan", {}, { timeout: 15_000 })).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "✨ Sign up to Reelmark. It's free" })).toHaveAttribute("href", "/signin");
    expect(screen.getByRole("button", { name: "Guest" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /sidebar/i })).not.toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Get help" })).not.toBeInTheDocument();
    expect(screen.getByText("Canvas")).toBeInTheDocument();
  });

  it("shows the help panel from Get help until the panel closes itself", async () => {
    renderShell(true);
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Get help" }, { timeout: 15_000 }));
    await user.click(screen.getByRole("button", { name: "Help panel" }));
    expect(screen.queryByRole("button", { name: "Help panel" })).not.toBeInTheDocument();
  });
});
