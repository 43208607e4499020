import { DndContext } from "@dnd-kit/core";
import { SortableContext } from "@dnd-kit/sortable";
import { render } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it } from "vitest";

import { SortableShot } from "../SortableShot";

// Draws one sortable shot and hands each drawing's handle to `seen`.
function Board({ tick, disabled, seen }: { tick: number; disabled: boolean; seen: ReactNode[] }) {
  return (
    <DndContext>
      <SortableContext items={["shot-1"]}>
        <p>{tick}</p>
        <SortableShot shotId="shot-1" sceneId="scene-1" disabled={disabled}>
          {(handle) => {
            seen.push(handle);
            return handle;
          }}
        </SortableShot>
      </SortableContext>
    </DndContext>
  );
}

describe("a sortable shot", () => {
  it("hands its row the same handle element while nothing of the handle changes", () => {
    const seen: ReactNode[] = [];
    const view = render(<Board tick={0} disabled={false} seen={seen} />);
    view.rerender(<Board tick={1} disabled={false} seen={seen} />);
    expect(seen.length).toBeGreaterThanOrEqual(2);
    expect(seen.at(-1)).toBe(seen[0]);
    expect(view.getByRole("button", { name: "Drag to move shot" })).toBeTruthy();
  });

  it("drops the handle when dragging is switched off", () => {
    const seen: ReactNode[] = [];
    const view = render(<Board tick={0} disabled={false} seen={seen} />);
    view.rerender(<Board tick={1} disabled seen={seen} />);
    expect(seen.at(-1)).toBeNull();
    expect(view.queryByRole("button", { name: "Drag to move shot" })).toBeNull();
  });
});
