// The kit's type map entries of the program's own shapes; the props match the records package.
import type { TLShape } from "tldraw";

declare module "tldraw" {
  export interface TLGlobalShapePropsMap {
    "reelmark-shot-card": { shotId: string | null; projectId: string; w: number; h: number };
    "reelmark-column": { title: string; w: number; h: number };
    "reelmark-colour": { color: string; name: string; w: number; h: number };
    "reelmark-fixture": { fixtureId: string; url: string; label: string; category: string; w: number; h: number };
  }
}

export type ShotCardShape = TLShape<"reelmark-shot-card">;
export type ColumnShape = TLShape<"reelmark-column">;
export type ColourShape = TLShape<"reelmark-colour">;
export type FixtureShape = TLShape<"reelmark-fixture">;

declare module "tldraw" {
  export interface TLGlobalShapePropsMap {
    "reelmark-media": {
      url: string;
      kind: "" | "video" | "audio" | "gif" | "image" | "embed";
      title: string;
      description: string;
      loop: boolean;
      w: number;
      h: number;
    };
  }
}

export type MediaShape = TLShape<"reelmark-media">;

declare module "tldraw" {
  export interface TLGlobalShapePropsMap {
    "reelmark-shotlist": { projectId: string; sceneId: string | null; w: number; h: number };
    "reelmark-todo": { title: string; items: Array<{ id: string; text: string; done: boolean }>; w: number; h: number };
  }
}

export type ShotlistWidgetShape = TLShape<"reelmark-shotlist">;
export type TodoShape = TLShape<"reelmark-todo">;
