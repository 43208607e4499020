// The set-up every canvas editor runs when it mounts: defaults, stroke and colour rules, dropped
// pictures fitted to the view, image addresses pasted or dropped imported as pictures (through the
// image proxy when the host refuses the page), the opacity of our own shapes, columns that follow
// their cards and stand alone in a selection, pictures dragged onto shot cards, and the camera
// watchdog.
import { DefaultDashStyle, DefaultFillStyle, DefaultFontStyle, type Editor, type TLExternalContent } from "tldraw";

import { fetchImageAsFile } from "../data/imageProxy";
import { droppedImageAddress } from "../model/droppedImageAddress";
import { importImageFiles } from "./imageImport";
import { finishGlidesBeforeUndo } from "./columnGlide";
import { installColumnRelayout } from "./columnRelayout";
import { keepColumnsApartInSelection } from "./columnSelection";
import { addMediaFromUrl } from "./mediaLinks";
import { setupCanvasEditor } from "./setupCanvasEditor";
import { installStoryboardAttach } from "./shotCard/storyboardAttach";
import { GeoStrokeDefaults } from "./toolbar/styleActions";

const IMAGE_URL = /\.(?:png|jpe?g|webp|gif)(?:$|[?#])/i;
const CAMERA_STUCK_MS = 1000;

type UrlContent = Extract<TLExternalContent<unknown>, { type: "url" }>;
type Handlers = { externalContentHandlers: Partial<Record<string, ((content: never) => void | Promise<void>) | null>> };

function importImageUrls(editor: Editor): void {
  const previous = (editor as unknown as Handlers).externalContentHandlers.url as
    ((content: UrlContent) => Promise<void>) | null | undefined;
  editor.registerExternalContentHandler("url", async (content) => {
    const url = content.url.trim();
    if (!url) return;
    if (addMediaFromUrl(editor, url, content.point)) return;
    if (IMAGE_URL.test(url)) {
      const file = await fetchImageAsFile(url);
      if (file) return editor.putExternalContent({ type: "files", files: [file], point: content.point });
    }
    await previous?.({ ...content, url });
  });
}

// A picture dragged in from another page arrives as its address, not as a file: it is fetched
// (through the image proxy when its host refuses the page) and imported like a dropped file;
// when it cannot be fetched, the kit makes a link card of the address.
function importDroppedPictureLinks(editor: Editor): void {
  const container = editor.getContainer();
  const parser = new DOMParser();
  const onDrop = (event: DragEvent) => {
    const data = event.dataTransfer;
    if (!data || data.files.length > 0) return;
    const address = droppedImageAddress(
      { html: data.getData("text/html"), uriList: data.getData("text/uri-list"), text: data.getData("text/plain") },
      (html) => parser.parseFromString(html, "text/html"),
    );
    if (!address) return;
    event.preventDefault();
    event.stopPropagation();
    const point = editor.screenToPage({ x: event.clientX, y: event.clientY });
    void fetchImageAsFile(address).then((file) =>
      editor.putExternalContent(file ? { type: "files", files: [file], point } : { type: "url", url: address, point }),
    );
  };
  container.addEventListener("drop", onDrop, true);
  editor.disposables.add(() => container.removeEventListener("drop", onDrop, true));
}

function authoredColourMode(editor: Editor): void {
  const previous = editor.getInitialMetaForShape.bind(editor);
  editor.getInitialMetaForShape = (shape) => ({ ...previous(shape), authoredColorMode: editor.user.getIsDarkMode() ? "dark" : "light" });
}

// Our own cards are made and kept fully opaque, whatever opacity the next shape was set to.
function opaqueOwnShapes(editor: Editor): void {
  const offCreate = editor.sideEffects.registerBeforeCreateHandler("shape", (shape, source) =>
    source === "user" && shape.type.startsWith("reelmark-") && shape.opacity !== 1 ? { ...shape, opacity: 1 } : shape,
  );
  const offChange = editor.sideEffects.registerBeforeChangeHandler("shape", (_previous, next, source) =>
    source === "user" && next.type === "reelmark-media" && next.opacity !== 1 ? { ...next, opacity: 1 } : next,
  );
  editor.disposables.add(offCreate);
  editor.disposables.add(offChange);
}

function cameraWatchdog(editor: Editor): void {
  const idle = () => (editor as unknown as { _setCameraState(state: "idle"): void })._setCameraState("idle");
  if (editor.getCameraState() !== "idle") idle();
  let last = editor.getCamera();
  let still = 0;
  const onTick = (elapsed: number) => {
    const camera = editor.getCamera();
    if (camera.x !== last.x || camera.y !== last.y || camera.z !== last.z) {
      last = camera;
      still = 0;
      return;
    }
    still += elapsed;
    if (still >= CAMERA_STUCK_MS && editor.getCameraState() !== "idle") idle();
  };
  editor.on("tick", onTick);
  editor.disposables.add(() => editor.off("tick", onTick));
}

export function configureCanvasEditor(editor: Editor): void {
  setupCanvasEditor(editor);
  editor.run(
    () => {
      editor.setStyleForNextShapes(DefaultFillStyle, "fill");
      editor.setStyleForNextShapes(DefaultDashStyle, "solid");
      editor.setStyleForNextShapes(DefaultFontStyle, "sans");
    },
    { history: "ignore" },
  );
  GeoStrokeDefaults(editor);
  authoredColourMode(editor);
  importImageFiles(editor);
  importImageUrls(editor);
  importDroppedPictureLinks(editor);
  opaqueOwnShapes(editor);
  editor.disposables.add(finishGlidesBeforeUndo(editor));
  editor.disposables.add(installColumnRelayout(editor));
  editor.disposables.add(keepColumnsApartInSelection(editor));
  cameraWatchdog(editor);
  editor.disposables.add(installStoryboardAttach(editor));
}
