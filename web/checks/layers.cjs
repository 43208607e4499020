// The page's layers, lowest first: lib/ → components/ → features/ → app/ (the frame). A module
// imports only from its own layer or lower ones. Run from web/: `npm run check:layers`.
const LAYER_BREAK = "an import from a higher layer; move the shared piece down instead";

module.exports = {
  forbidden: [
    {
      name: "lib-imports-upward",
      comment: LAYER_BREAK,
      severity: "error",
      from: { path: "^src/lib/" },
      to: { path: "^src/(components|features|app)/" },
    },
    {
      name: "components-import-upward",
      comment: LAYER_BREAK,
      severity: "error",
      from: { path: "^src/components/" },
      to: { path: "^src/(features|app)/" },
    },
    {
      name: "features-import-the-frame",
      comment: LAYER_BREAK,
      severity: "error",
      from: { path: "^src/features/" },
      to: { path: "^src/app/" },
    },
  ],
  options: {
    tsConfig: { fileName: "tsconfig.json" },
    enhancedResolveOptions: { extensions: [".ts", ".tsx", ".js", ".mjs", ".json"] },
    doNotFollow: { path: "node_modules" },
    // Read the imports from the TypeScript source itself, type-only ones included: one parse a
    // file instead of a transpile and a second parse of its output.
    tsPreCompilationDeps: true,
    exclude: { path: "node_modules" },
  },
};
