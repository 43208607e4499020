// Lays a stored deck out on the live canvas, slide by slide, creating only the records that are not
// there yet: another client may be laying out the same deck, or an earlier open was cut short. The
// records go to the store directly, so the canvas can stay read-only for the user meanwhile, and
// outside the undo history, so an undo never takes half a deck away.
import {
  getIndexAbove,
  getIndices,
  type Editor,
  type IndexKey,
  type TLAsset,
  type TLRecord,
  type TLShape,
  type TLShapeId,
  type TLShapePartial,
} from "tldraw";

import type { DeckDescriptor } from "../../model/pptx/deckModel";
import { isSlideShape } from "../../model/slides/slideFrames";
import { DECK_APPLIED_META, ELEMENT_NOT_IMPORTED, makeImportPlaceholder, planDeck, type PlannedShape } from "../../model/pptx/deckRecords";

export interface DeckApplyResult {
  firstSlideId: TLShapeId | null;
  created: number;
  expected: number;
  downgraded: number;
  aborted: boolean;
}

export function slidesOnPage(editor: Editor): TLShape[] {
  const pageId = editor.getCurrentPageId();
  return editor.getCurrentPageShapes().filter((shape) => isSlideShape(shape, pageId));
}

/** Whether this canvas already holds the deck laid out, by this client or another. */
export const isDeckApplied = (editor: Editor) => editor.getDocumentSettings().meta[DECK_APPLIED_META] === true;

function shapeRecord(editor: Editor, partial: TLShapePartial, index: IndexKey): TLShape {
  const util = editor.getShapeUtil(partial.type);
  return editor.store.schema.types.shape.create({
    ...partial,
    index,
    props: { ...util.getDefaultProps(), ...partial.props },
    meta: partial.meta ?? {},
  }) as TLShape;
}

function put(editor: Editor, records: TLRecord[]): void {
  if (records.length > 0) editor.run(() => editor.store.put(records), { history: "ignore" });
}

// Inside a slide the deck's own order, the same on every client: background first, then the shapes.
interface IndexedShape extends PlannedShape {
  index: IndexKey;
}

const yieldToPage = () => new Promise<void>((resolve) => setTimeout(resolve));

// A slide's shapes one by one after the whole batch was refused: what the canvas refuses becomes
// a placeholder where it was meant to go.
function createOneByOne(editor: Editor, shapes: readonly IndexedShape[], frameId: TLShapeId): { created: number; downgraded: number } {
  let created = 0;
  let downgraded = 0;
  for (const { shape, asset, at, index } of shapes) {
    if (editor.store.has(shape.id)) {
      created += 1;
      continue;
    }
    try {
      put(editor, [...(asset && !editor.store.has(asset.id) ? [asset] : []), shapeRecord(editor, shape, index)]);
      created += 1;
    } catch (error) {
      console.warn("[pptxImport] a shape became a placeholder", error);
      downgraded += 1;
      try {
        const placeholder = makeImportPlaceholder({ id: shape.id, parentId: frameId, ...at, w: 200, h: 80, label: ELEMENT_NOT_IMPORTED });
        put(editor, [shapeRecord(editor, placeholder, index)]);
      } catch (placeholderError) {
        console.warn("[pptxImport] the placeholder could not be made either", placeholderError);
      }
    }
  }
  return { created, downgraded };
}

export async function applyDeckToCanvas(
  editor: Editor,
  deck: DeckDescriptor,
  onProgress: (done: number, total: number) => void,
): Promise<DeckApplyResult> {
  const expected = deck.slides.reduce((sum, slide) => sum + slide.shapes.length, 0);
  const pageId = editor.getCurrentPageId();
  const planned = planDeck(
    deck,
    pageId,
    slidesOnPage(editor).map((slide) => ({ id: slide.id, x: slide.x, w: (slide.props as { w: number }).w })),
  );
  const result: DeckApplyResult = { firstSlideId: planned[0]?.frame.id ?? null, created: 0, expected, downgraded: 0, aborted: false };

  let index = editor.getHighestIndexForParent(pageId);
  const frames = planned
    .filter(({ frame }) => !editor.store.has(frame.id))
    .map(({ frame }) => shapeRecord(editor, frame, (index = getIndexAbove(index))));
  put(editor, frames);

  let done = 0;
  for (const slide of planned) {
    if (editor.isDisposed) return { ...result, aborted: true };
    const frameId = slide.frame.id;
    const [backgroundIndex, ...shapeIndexes] = getIndices(slide.shapes.length);
    const shapes: IndexedShape[] = slide.shapes.map((planned, i) => ({ ...planned, index: shapeIndexes[i]! }));
    if (slide.background && !editor.store.has(slide.background.id)) {
      try {
        put(editor, [shapeRecord(editor, slide.background, backgroundIndex!)]);
      } catch (error) {
        console.warn("[pptxImport] a slide background could not be made", error);
      }
    }
    const missing = shapes.filter(({ shape }) => !editor.store.has(shape.id));
    const assets = missing.flatMap(({ asset }) => (asset && !editor.store.has(asset.id) ? [asset as TLAsset] : []));
    try {
      put(editor, [...assets, ...missing.map(({ shape, index }) => shapeRecord(editor, shape, index))]);
      result.created += shapes.length;
    } catch (error) {
      console.warn("[pptxImport] a slide's shapes are made one by one", error);
      const oneByOne = createOneByOne(editor, shapes, frameId);
      result.created += oneByOne.created;
      result.downgraded += oneByOne.downgraded;
    }
    done += slide.shapes.length;
    onProgress(done, expected);
    await yieldToPage();
  }

  if (editor.isDisposed) return { ...result, aborted: true };
  const settings = editor.getDocumentSettings();
  put(editor, [{ ...settings, meta: { ...settings.meta, [DECK_APPLIED_META]: true } }]);
  editor.selectNone();
  return result;
}
