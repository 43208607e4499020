import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Switch } from "../Switch";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("Switch", { timeout: SLOW_UI_MS }, () => {
  it("toggles with Space and Enter when uncontrolled", async () => {
    render(<Switch aria-label="Compact" />);
    const toggle = screen.getByRole("switch", { name: "Compact" });
    toggle.focus();
    await userEvent.keyboard(" ");
    expect(toggle).toBeChecked();
    await userEvent.keyboard("{Enter}");
    expect(toggle).not.toBeChecked();
  });

  it("follows its controlled value and reports the wanted one", async () => {
    const onCheckedChange = vi.fn();
    function Harness() {
      const [on, setOn] = useState(true);
      return (
        <Switch
          aria-label="Notify"
          checked={on}
          onCheckedChange={(next) => {
            onCheckedChange(next);
            setOn(next);
          }}
        />
      );
    }
    render(<Harness />);
    await userEvent.click(screen.getByRole("switch", { name: "Notify" }));
    expect(onCheckedChange).toHaveBeenCalledWith(false);
    expect(screen.getByRole("switch", { name: "Notify" })).not.toBeChecked();
  });

  it("stays put while disabled", async () => {
    render(<Switch aria-label="Locked" disabled defaultChecked />);
    await userEvent.click(screen.getByRole("switch", { name: "Locked" }));
    expect(screen.getByRole("switch", { name: "Locked" })).toBeChecked();
  });
});
