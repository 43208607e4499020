import { renderHook } from "@testing-library/react";
import { expect, it, vi } from "vitest";

import { dispatchMenuAction, onMenuAction, useMenuAction } from "../menuActionEvents";

it("reaches the subscribers of its id only, until they let go", () => {
  const scene = vi.fn();
  const shot = vi.fn();
  const stopScene = onMenuAction("new-scene", scene);
  const stopShot = onMenuAction("new-shot", shot);
  dispatchMenuAction("new-scene");
  expect(scene).toHaveBeenCalledTimes(1);
  expect(shot).not.toHaveBeenCalled();
  stopScene();
  dispatchMenuAction("new-scene");
  expect(scene).toHaveBeenCalledTimes(1);
  stopShot();
});

it("reaches a mounted page while it is enabled, with its latest handler", () => {
  const first = vi.fn();
  const latest = vi.fn();
  const { rerender, unmount } = renderHook(({ handler, enabled }) => useMenuAction("toggle-chat", handler, enabled), {
    initialProps: { handler: first, enabled: true },
  });
  rerender({ handler: latest, enabled: true });
  dispatchMenuAction("toggle-chat");
  expect(first).not.toHaveBeenCalled();
  expect(latest).toHaveBeenCalledTimes(1);

  // A page in an inactive pane does not take the pick.
  rerender({ handler: latest, enabled: false });
  dispatchMenuAction("toggle-chat");
  expect(latest).toHaveBeenCalledTimes(1);

  rerender({ handler: latest, enabled: true });
  unmount();
  dispatchMenuAction("toggle-chat");
  expect(latest).toHaveBeenCalledTimes(1);
});

it("tells whether a page took the pick: a handler that answers false could not act", () => {
  expect(dispatchMenuAction("new-cast")).toBe(false);
  const stopRefusing = onMenuAction("new-cast", () => false);
  expect(dispatchMenuAction("new-cast")).toBe(false);
  const stopTaking = onMenuAction("new-cast", () => undefined);
  expect(dispatchMenuAction("new-cast")).toBe(true);
  stopTaking();
  stopRefusing();
});
