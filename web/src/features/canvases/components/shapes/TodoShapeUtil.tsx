// The to-do list card: a checklist kept in the shape's props and meta, resizable freely down to
// a small minimum; it never snaps and never enters the kit's edit mode.
import { BaseBoxShapeUtil, HTMLContainer, T, resizeBox, type RecordProps, type TLResizeInfo } from "tldraw";

import { TODO_BASE_HEIGHT, TODO_BASE_WIDTH, TODO_DEFAULT_TITLE, TODO_MIN_SIZE } from "../../model/todoList";
import { TodoListView } from "../todo/TodoListView";
import type { TodoShape } from "./reelmarkShapeTypes";
import { rectanglePath } from "./rectanglePath";

export class TodoShapeUtil extends BaseBoxShapeUtil<TodoShape> {
  static override type = "reelmark-todo" as const;
  static override props: RecordProps<TodoShape> = {
    title: T.string,
    items: T.arrayOf(T.object({ id: T.string, text: T.string, done: T.boolean })),
    w: T.nonZeroNumber,
    h: T.nonZeroNumber,
  };

  override getDefaultProps(): TodoShape["props"] {
    return { title: TODO_DEFAULT_TITLE, items: [], w: TODO_BASE_WIDTH, h: TODO_BASE_HEIGHT };
  }
  override canEdit() {
    return false;
  }
  override canSnap() {
    return false;
  }
  override canBind() {
    return true;
  }
  override canResize() {
    return true;
  }
  override isAspectRatioLocked() {
    return false;
  }
  override onResize(shape: TodoShape, info: TLResizeInfo<TodoShape>) {
    return resizeBox(shape, info, { minWidth: TODO_MIN_SIZE.w, minHeight: TODO_MIN_SIZE.h });
  }
  override component(shape: TodoShape) {
    return (
      <HTMLContainer>
        <TodoListView shape={shape} />
      </HTMLContainer>
    );
  }
  override getIndicatorPath(shape: TodoShape) {
    return rectanglePath(shape.props.w, shape.props.h);
  }
}
