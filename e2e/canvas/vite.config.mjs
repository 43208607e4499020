// Builds the canvas sync fixture page: the canvas kit and the page's canvas schema (from web/src)
// with web's packages.
import { fixturePageConfig } from '../web/support/fixturePageConfig.mjs';

export default () => fixturePageConfig(import.meta.dirname, 'canvas');
