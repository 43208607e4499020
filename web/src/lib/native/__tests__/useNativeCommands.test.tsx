import { render } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";

import { useNativeCommands } from "../useNativeCommands";
import { installNativeHost, removeNativeHost } from "@/test/nativeHost";

afterEach(removeNativeHost);

function Listener({ onCommand }: { onCommand: (command: unknown) => void }) {
  useNativeCommands(onCommand);
  return null;
}

it.each([
  [false, []],
  [true, [[{ kind: "navigate", path: "/archive" }]]],
])("with the native host %s, a dispatched command reaches the page: %j", (hosted, expected) => {
  if (hosted) installNativeHost();
  const onCommand = vi.fn();
  render(<Listener onCommand={onCommand} />);
  window.dispatchEvent(new CustomEvent("reelmark:navigate", { detail: { path: "/archive" } }));
  window.dispatchEvent(new CustomEvent("reelmark:navigate", { detail: { path: "javascript:alert(1)" } }));
  expect(onCommand.mock.calls).toEqual(expected);
});
