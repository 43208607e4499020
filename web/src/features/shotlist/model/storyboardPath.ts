// Where a shot's storyboard is stored: "<project>/<shot>.<extension>" in the storyboards bucket.
// The extension comes from the file and is kept only when it is 1 to 10 letters or digits, so a
// file's name can never reach outside the shot's own object.

export const STORYBOARD_BUCKET = "shot-storyboards";

const CLEAN_EXTENSION = /^[a-z0-9]{1,10}$/;

export function storyboardExtension(file: { name: string; type: string }, fallback = "jpg"): string {
  if (file.type === "image/webp") return "webp";
  const dot = file.name.lastIndexOf(".");
  const extension = dot >= 0 ? file.name.slice(dot + 1).toLowerCase() : "";
  return CLEAN_EXTENSION.test(extension) ? extension : fallback;
}

export function storyboardPath(projectId: string, shotId: string, extension: string): string {
  return `${projectId}/${shotId}.${extension}`;
}
