import { cleanup, render } from "@testing-library/react";
import { afterEach, expect, it } from "vitest";

import { useFileDropBlocker } from "../useFileDropBlocker";

function Page() {
  useFileDropBlocker();
  return (
    <>
      <div data-testid="title-bar" />
      <div
        data-testid="drop-zone"
        onDragOver={(event) => {
          event.preventDefault();
          event.dataTransfer.dropEffect = "copy";
        }}
        onDrop={(event) => event.preventDefault()}
      />
    </>
  );
}

function drag(type: "dragover" | "drop", target: Element, types: string[]) {
  const event = new Event(type, { bubbles: true, cancelable: true });
  const dataTransfer = { types, dropEffect: "move" };
  Object.defineProperty(event, "dataTransfer", { value: dataTransfer });
  target.dispatchEvent(event);
  return { cancelled: event.defaultPrevented, dropEffect: dataTransfer.dropEffect };
}

afterEach(cleanup);

it.each([
  ["a file over the title bar", "dragover", "title-bar", ["Files"], { cancelled: true, dropEffect: "none" }],
  ["a file dropped on the title bar", "drop", "title-bar", ["Files"], { cancelled: true, dropEffect: "move" }],
  ["a file over a drop zone", "dragover", "drop-zone", ["Files"], { cancelled: true, dropEffect: "copy" }],
  ["dragged text over the title bar", "dragover", "title-bar", ["text/plain"], { cancelled: false, dropEffect: "move" }],
  ["dropped text on the title bar", "drop", "title-bar", ["text/plain"], { cancelled: false, dropEffect: "move" }],
] as const)("handles %s", (_name, type, testId, types, expected) => {
  const { getByTestId } = render(<Page />);
  expect(drag(type, getByTestId(testId), [...types])).toEqual(expected);
});

it("lets files through again once unmounted", () => {
  const { getByTestId, unmount } = render(<Page />);
  const bar = getByTestId("title-bar");
  unmount();
  document.body.appendChild(bar);
  expect(drag("dragover", bar, ["Files"]).cancelled).toBe(false);
  bar.remove();
});
