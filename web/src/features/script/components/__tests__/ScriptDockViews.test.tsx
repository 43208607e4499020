import { createRef } from "react";
import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { ScriptEditorCore, type ScriptEditorCoreHandle } from "../ScriptEditorCore";
import { fountainToScreenplay } from "../../model/fountainReader";
import { ScriptSceneNavigator } from "../ScriptSceneNavigator";

const TEXT = "INT. HOUSE - DAY\n\nMara waits.\n\nMARA\nHello.\n\nEXT. ROAD";

describe("the scene list", () => {
  it("numbers the scenes by position and jumps to a heading's element", () => {
    const jump = vi.fn();
    render(<ScriptSceneNavigator screenplay={fountainToScreenplay(TEXT)} onJumpToLine={jump} />);
    const buttons = screen.getByRole("listbox", { name: "Scene list" }).querySelectorAll("button");
    expect([...buttons].map((b) => [b.textContent, b.title])).toEqual([
      ["1INT. HOUSEDAY", "INT. HOUSE - DAY"],
      ["2EXT. ROAD", "EXT. ROAD"],
    ]);
    fireEvent.click(buttons[1] as HTMLButtonElement);
    expect(jump).toHaveBeenCalledWith(4);
  });

  it("lists the scenes of a renumbered script by their headings, with the numbers the page shows", () => {
    const stored = "INT. HOUSE - DAY #1#\n\nMara waits.\n\nEXT. ROAD #2A#";
    render(<ScriptSceneNavigator screenplay={fountainToScreenplay(stored)} onJumpToLine={() => {}} />);
    const buttons = screen.getByRole("listbox", { name: "Scene list" }).querySelectorAll("button");
    expect([...buttons].map((b) => [b.textContent, b.title])).toEqual([
      ["1INT. HOUSEDAY", "INT. HOUSE - DAY"],
      ["2AEXT. ROAD", "EXT. ROAD"],
    ]);
  });

  it("says where headings will appear without any", () => {
    render(<ScriptSceneNavigator screenplay={fountainToScreenplay("Just action.")} onJumpToLine={() => {}} />);
    expect(screen.getByText(/Scene headings will/).textContent).toBe("Scene headings willappear here");
  });
});

describe("the plain-text script view", () => {
  it("shows one row per element, marks linked rows and gives the text of a range", () => {
    const handle = createRef<ScriptEditorCoreHandle>();
    const hover = vi.fn();
    const { container } = render(<ScriptEditorCore ref={handle} value={TEXT} linkedElementIndices={new Set([1])} onElementHover={hover} />);
    const rows = container.querySelectorAll("[data-element-index]");
    expect([...rows].map((row) => row.textContent)).toEqual([
      "SHINT. HOUSE - DAY",
      "ACTMara waits.",
      "CHARMARA",
      "DIAHello.",
      "SHEXT. ROAD",
    ]);
    fireEvent.mouseEnter(rows[1] as Element);
    expect(hover).toHaveBeenCalledWith(1, expect.anything());
    fireEvent.mouseLeave(rows[1] as Element);
    expect(hover).toHaveBeenLastCalledWith(null, null);
    expect(handle.current?.getElementText(2, 99)).toBe("MARA\nHello.\nEXT. ROAD");
  });

  it("says there is no content for an empty text outside link mode", () => {
    render(<ScriptEditorCore value="  " />);
    expect(screen.getByText("No script content yet")).toBeTruthy();
    expect(screen.getByText("Write your screenplay on the Script page")).toBeTruthy();
  });
});
