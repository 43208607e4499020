// The signed-in frame as one module: the layout (its default, as a lazily loaded page's) and the
// project shell load together, so a project's address draws its shell in the frame's first render.
export { SignedInLayout as default } from "../layout/SignedInLayout";
export { ProjectShell } from "../project/ProjectShell";
