import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { useScriptDropZone } from "../useScriptDropZone";

function Zone({ enabled, onFile }: { enabled: boolean; onFile: (file: File) => void }) {
  const { active, handlers } = useScriptDropZone(enabled, onFile);
  return (
    <div data-testid="zone" {...handlers}>
      <span data-testid="child">{active ? "over" : "idle"}</span>
    </div>
  );
}

const files = (...names: string[]) => ({ types: ["Files"], files: names.map((name) => new File(["x"], name)) });

describe("dropping files on the script page", () => {
  it.each([
    [["notes.docx"], null],
    [["draft.TXT"], "draft.TXT"],
    [["one.fountain", "two.fdx"], "one.fountain"],
    [["scan.pdf"], "scan.pdf"],
  ])("%j hands on %j", (names, expected) => {
    const onFile = vi.fn();
    render(<Zone enabled onFile={onFile} />);
    fireEvent.drop(screen.getByTestId("zone"), { dataTransfer: files(...names) });
    expect(onFile.mock.calls.map(([file]) => (file as File).name)).toEqual(expected ? [expected] : []);
  });

  it("keeps the overlay while the drag crosses child elements, and takes nothing when it may not", () => {
    const onFile = vi.fn();
    const { rerender } = render(<Zone enabled onFile={onFile} />);
    const zone = screen.getByTestId("zone");
    fireEvent.dragEnter(zone, { dataTransfer: files("a.fountain") });
    fireEvent.dragEnter(screen.getByTestId("child"), { dataTransfer: files("a.fountain") });
    fireEvent.dragLeave(zone, { dataTransfer: files("a.fountain") });
    expect(screen.getByTestId("child").textContent).toBe("over");
    fireEvent.dragLeave(screen.getByTestId("child"), { dataTransfer: files("a.fountain") });
    expect(screen.getByTestId("child").textContent).toBe("idle");

    rerender(<Zone enabled={false} onFile={onFile} />);
    fireEvent.dragEnter(zone, { dataTransfer: files("a.fountain") });
    fireEvent.drop(zone, { dataTransfer: files("a.fountain") });
    expect(screen.getByTestId("child").textContent).toBe("idle");
    expect(onFile).not.toHaveBeenCalled();
  });
});
