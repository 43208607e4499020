// The screenplay: its project page, its shared page and the script editor's shortcuts.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import type { ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";

const Script = lazyWithRetry(() => import("./pages/Script"));
const SharedScript = lazyWithRetry(() => import("./pages/SharedScript"));

function element(digit: string, label: string, action: string): ShortcutEntry {
  return { key: digit, alt: true, label: `Element: ${label}`, action, scope: "script-editor", displayOnly: true };
}

export const scriptManifest: FeatureManifest = {
  id: "script",
  projectPages: [
    {
      navId: "script",
      label: "Script",
      icon: "pen-line",
      routeSegment: "script",
      permKey: "script",
      searchScope: "script",
      flagNavId: null,
      tab: { segment: "script", label: "Script" },
    },
  ],
  projectRoutes: () => <Route path="script" element={<Script />} />,
  keepAliveSegments: ["script"],
  routes: [{ path: "/share/script/:token", area: "public", element: <SharedScript /> }],
  palette: [{ scope: "script", chip: { label: "Script", rank: 2 }, aliases: ["script", "scripts"] }],
  shortcuts: [
    element("1", "Scene Heading", "se-scene"),
    element("2", "Action", "se-action"),
    element("3", "Character", "se-character"),
    element("4", "Dialogue", "se-dialogue"),
    element("5", "Parenthetical", "se-paren"),
    element("6", "Transition", "se-transition"),
    element("7", "Shot", "se-shot"),
    { key: "/", alt: true, label: "Open element picker", action: "se-picker", scope: "script-editor", displayOnly: true },
    {
      key: "a",
      meta: true,
      label: "Select line, press again for whole script",
      action: "se-select-line",
      scope: "script-editor",
      displayOnly: true,
    },
    {
      key: "a",
      alt: true,
      label: "Select line, press again for whole script",
      action: "se-select-line-alt",
      scope: "script-editor",
      displayOnly: true,
    },
    { key: "Tab", label: "Next element type", action: "se-next", scope: "script-editor", displayOnly: true },
    { key: "Tab", shift: true, label: "Previous element type", action: "se-prev", scope: "script-editor", displayOnly: true },
  ],
};
