import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Label } from "../../Input/Label";
import { RadioGroup, RadioGroupItem } from "../RadioGroup";

afterEach(cleanup);

// Rendering and typing take a few seconds on a busy machine.
const SLOW_UI_MS = 20_000;

describe("RadioGroup", { timeout: SLOW_UI_MS }, () => {
  it("moves the choice with the arrow keys, skipping disabled items", async () => {
    const onValueChange = vi.fn();
    render(
      <RadioGroup aria-label="Time of day" defaultValue="day" onValueChange={onValueChange}>
        {["dawn", "day", "dusk", "night"].map((value) => (
          <div key={value}>
            <RadioGroupItem value={value} id={`tod-${value}`} disabled={value === "dusk"} />
            <Label htmlFor={`tod-${value}`}>{value}</Label>
          </div>
        ))}
      </RadioGroup>,
    );
    screen.getByRole("radio", { name: "day" }).focus();
    // Held down, as a real key press is while the focus moves.
    await userEvent.keyboard("{ArrowDown>}");
    await waitFor(() => expect(onValueChange).toHaveBeenLastCalledWith("night"));
    await userEvent.keyboard("{/ArrowDown}");
    expect(screen.getByRole("radio", { name: "night" })).toBeChecked();
    await userEvent.click(screen.getByText("dawn"));
    expect(onValueChange).toHaveBeenLastCalledWith("dawn");
  });
});
