// The page's open canvas editor, once it has drawn its first viewport: before that its shapes,
// camera and tools are not there to drive.
export function waitForCanvasEditor(page, options = {}) {
  return page.waitForFunction(() => window.__reelmarkCanvasEditor?.getViewportScreenBounds().w > 0, null, options);
}
