// The deployment's settings for the page served beside this file. This build's own copy names
// none, so the page keeps the values it was built with; a host that serves the same build for
// another deployment answers this file with that deployment's values (and its pages with the
// content-security policy that names its services).
window.__REELMARK_DEPLOYMENT__ = {};
