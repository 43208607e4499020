import { DndContext } from "@dnd-kit/core";
import { SortableContext, useSortable } from "@dnd-kit/sortable";
import { act, render } from "@testing-library/react";
import { memo, useState } from "react";
import { describe, expect, it } from "vitest";

import type { useShotlistShots } from "../../data/useShotlistShots";
import { useShotDragAndDrop } from "../useShotDragAndDrop";

const shots = { shots: [], shotsByScene: {} } as unknown as ReturnType<typeof useShotlistShots>;
const drawn: string[] = [];

// A row memoised on its drag listeners, as the shot rows are on their drag handles.
const Row = memo(function Row({ id, listeners }: { id: string; listeners: unknown }) {
  void listeners;
  drawn.push(id);
  return <div>{id}</div>;
});

function SortableRow({ id }: { id: string }) {
  const { listeners } = useSortable({ id });
  return <Row id={id} listeners={listeners} />;
}

let redraw: () => void = () => undefined;

function Page() {
  const [, setTick] = useState(0);
  redraw = () => setTick((tick) => tick + 1);
  const drag = useShotDragAndDrop({ canEdit: true, scenes: [], shots, numberingStyle: "usa", reorderScenes: () => undefined });
  return (
    <DndContext sensors={drag.sensors} collisionDetection={drag.collisionDetection}>
      <SortableContext items={["a", "b"]}>
        <SortableRow id="a" />
        <SortableRow id="b" />
      </SortableContext>
    </DndContext>
  );
}

describe("dragging on the shot list", () => {
  it("keeps each row's drag listeners when the page draws again, so the rows are not drawn again", async () => {
    const { findByText } = render(<Page />);
    await findByText("b");
    drawn.length = 0;
    act(() => redraw());
    expect(drawn).toEqual([]);
  });
});
