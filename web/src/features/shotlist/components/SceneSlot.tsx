// One scene's section of the shot list, drawn again only when the scene, its shown shots or what
// every section shows changed: a change to one shot leaves the other scenes' sections as they are.
import { memo, type ReactNode } from "react";

import type { Scene, Shot } from "../data/shotlistRows";

export const SceneSlot = memo(function SceneSlot({
  scene,
  draw,
}: {
  scene: Scene | null;
  // Compared only: the section reads them through `draw`.
  shots: readonly Shot[] | undefined;
  shared: object;
  draw: (scene: Scene | null) => ReactNode;
}) {
  return <>{draw(scene)}</>;
});
