// Builds the script editor fixture page: the real screenplay editor on a shared document, from
// web/src with web's packages and the page's icon set (the block tools draw icons).
import { fixturePageConfig } from "../web/support/fixturePageConfig.mjs";

export default async () => {
  const [config, { iconSet }] = await Promise.all([
    fixturePageConfig(import.meta.dirname, "script-editor"),
    import("../../web/build/iconSet.ts"),
  ]);
  return { ...config, plugins: [...config.plugins, iconSet()] };
};
