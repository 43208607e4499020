// Typed reads and writes of the plan's shapes and bindings through the kit's editor (see
// diagramShapeTypes.ts for why they are not in the kit's type maps).
/* eslint-disable @typescript-eslint/no-explicit-any -- the one crossing into the kit's types */
import { BindingUtil, ShapeUtil, type Editor, type RecordProps, type TLHandleDragInfo, type TLResizeInfo, type TLShapeId } from "tldraw";

import type { DiagramBinding, DiagramBindingType, DiagramShape, DiagramShapeType } from "./diagramShapeTypes";

type ShapeOf<K extends DiagramShapeType> = Extract<DiagramShape, { type: K }>;
type BindingOf<K extends DiagramBindingType> = Extract<DiagramBinding, { type: K }>;

export type DiagramRecordProps = RecordProps<any>;
export type DiagramHandleDragInfo = TLHandleDragInfo<any>;
export type DiagramResizeInfo<S> = Omit<TLResizeInfo<any>, "initialShape"> & { initialShape: S };

// Bases of the plan's utilities: their methods take the plan's own shape and binding types.
export const DiagramShapeUtilBase = ShapeUtil as unknown as abstract new (editor: Editor) => ShapeUtil<any>;
export const DiagramBindingUtilBase = BindingUtil as unknown as abstract new (editor: Editor) => BindingUtil<any>;

export function getDiagramShape<K extends DiagramShapeType>(editor: Editor, id: TLShapeId | string, type: K): ShapeOf<K> | undefined {
  const shape = editor.getShape(id as TLShapeId) as unknown as DiagramShape | undefined;
  return shape?.type === type ? (shape as ShapeOf<K>) : undefined;
}

export function pageShapesOf<K extends DiagramShapeType>(editor: Editor, type: K): ShapeOf<K>[] {
  return (editor.getCurrentPageShapes() as unknown as DiagramShape[]).filter((s): s is ShapeOf<K> => s.type === type);
}

export type DiagramShapePartial<K extends DiagramShapeType> = { id: TLShapeId; type: K } & Partial<
  Omit<ShapeOf<K>, "id" | "type" | "props">
> & { props?: Partial<ShapeOf<K>["props"]> };

export function createDiagramShape<K extends DiagramShapeType>(editor: Editor, partial: DiagramShapePartial<K>) {
  editor.createShape(partial as any);
}

export function createDiagramShapes(editor: Editor, partials: readonly DiagramShapePartial<DiagramShapeType>[]) {
  editor.createShapes(partials as any);
}

export function updateDiagramShape<K extends DiagramShapeType>(editor: Editor, partial: DiagramShapePartial<K>) {
  editor.updateShape(partial as any);
}

export function updateDiagramShapes(editor: Editor, partials: readonly DiagramShapePartial<DiagramShapeType>[]) {
  editor.updateShapes(partials as any);
}

export function bindingsFrom<K extends DiagramBindingType>(editor: Editor, id: TLShapeId, type: K): BindingOf<K>[] {
  return editor.getBindingsFromShape(id, type as any) as unknown as BindingOf<K>[];
}

export function bindingsTo<K extends DiagramBindingType>(editor: Editor, id: TLShapeId, type: K): BindingOf<K>[] {
  return editor.getBindingsToShape(id, type as any) as unknown as BindingOf<K>[];
}

export function createDiagramBinding<K extends DiagramBindingType>(
  editor: Editor,
  type: K,
  fromId: TLShapeId,
  toId: TLShapeId,
  props: BindingOf<K>["props"],
) {
  editor.createBinding({ type, fromId, toId, props } as any);
}

export function updateDiagramBinding<K extends DiagramBindingType>(
  editor: Editor,
  binding: BindingOf<K>,
  props: Partial<BindingOf<K>["props"]>,
) {
  editor.updateBinding({ id: binding.id, type: binding.type, props: { ...binding.props, ...props } } as any);
}
